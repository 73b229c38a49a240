#pragma once

#include "actions/ActionModel.h"

#include <QList>
#include <QWidget>

class QLabel;
class QLineEdit;

namespace actions {

class ServeView;

// One step tile: its number, its servo tiles side by side (kept in ascending id order when
// servos are added) and its duration field. While a dragged servo is offered to it, the
// insertion marker stands where the servo would go.
class StepView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 160;
    static constexpr int kMargin = 20;
    static constexpr int kPitch = 96;   // servo tile width plus the gap

    explicit StepView(QWidget *parent = nullptr);
    ~StepView() override;

    void setStep(int number, const ActionModel::ActionStep_t &step);
    // Duration and servos as the tile shows them; the wait time is left as the caller set it.
    void getStep(ActionModel::ActionStep_t &step) const;
    // The wait time of the step the tile was filled with: the tile has no field for it, but
    // writes it back so that a wait time from the file survives editing.
    int waitTime() const { return m_waittime; }

    bool addServe(ServeView *serve, bool tentative);
    ServeView *createServeView(int index, const ActionModel::Serve_t &value);
    // Takes the servo tile out of the tile and deletes it; false when it is not one of ours.
    bool deleteServeView(ServeView *serve);
    void removeInsertPoint();
    bool hasInsertPoint() const;

    ServeView *serveViewAt(const QPoint &globalPos) const;
    ServeView *serveViewById(int id) const;
    QList<ServeView *> serveViews() const;
    int elementCount() const { return m_elements.size(); }

    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return m_highlighted; }
    void setPlaying(bool playing);
    bool isPlaying() const { return m_playing; }
    void setNumber(int number);
    int number() const { return m_number; }
    int duration() const { return m_duration; }
    void updateStyle();
    void showMessage(const QString &text);
    void placeAt(const QRect &rect);

    QLineEdit *timeEdit() const { return m_timeEdit; }
    QLabel *insertPoint() const { return m_insertPoint; }

    QSize sizeHint() const override;

signals:
    void dataChanged();
    void serveRotateChanged(int serveId, int p_angle);

public slots:
    void onServeRotateChanged(int p_angle);
    void onTimeEditingFinished();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int durationFromField() const;
    void showDuration(int duration);
    ServeView *makeServeView(const ActionModel::Serve_t &value);

    QList<QWidget *> m_elements;
    QLabel *m_background;
    QLabel *m_numberLabel;
    QLineEdit *m_timeEdit;
    QLabel *m_insertPoint;
    bool m_highlighted = false;
    bool m_playing = false;
    int m_number = 0;
    int m_duration = 0;
    int m_waittime = 0;
    // The field's text as setStep wrote it: while the user leaves it alone the duration
    // stays the step's own, also one longer than the four digits the field can show.
    QString m_shownTime;
};

} // namespace actions
