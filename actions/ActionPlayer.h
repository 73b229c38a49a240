#pragma once

#include <QObject>
#include <QPointer>

class QTimer;

namespace actions {

class ActionModel;

// Plays pages live through the action channel: each step is sent, then the next one follows
// after its duration plus wait time; pages repeat and chain through their next page.
class ActionPlayer : public QObject
{
    Q_OBJECT
public:
    explicit ActionPlayer(QObject *parent = nullptr);

    void play(ActionModel *model, int pageIndex);
    void stop();
    bool isPlaying() const { return m_playing; }

signals:
    void started();
    void stoped();
    void stepChanged(int p_page, int p_step);

private slots:
    void stepTimeout();

private:
    QPointer<ActionModel> m_model;
    bool m_playing = false;
    int m_page = 0;
    int m_step = 0;
    int m_pass = 1;
};

} // namespace actions
