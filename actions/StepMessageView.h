#pragma once

#include <QLabel>

class QTimer;

namespace actions {

// The one short notice shown over a step tile for two seconds; it has no parent between
// messages.
class StepMessageView : public QLabel
{
    Q_OBJECT
public:
    static StepMessageView *instance();
    static void destroyInstance();
    // The live label, or null when none was made.
    static StepMessageView *existing();

    void showMessage(const QString &text, QWidget *parent);

public slots:
    void msgTimeout();

private:
    StepMessageView();

    QTimer *m_timer;
};

} // namespace actions
