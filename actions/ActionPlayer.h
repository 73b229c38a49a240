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
    ~ActionPlayer() override;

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
    // What the one timer does when it fires.
    enum class Due { Step, NextPage, Stop };
    void schedule(Due due, int delayMs);
    void stopSequence();

    // One timer for the whole run: stop and a new play cancel whatever it still holds, so an
    // old wait can neither end the next run nor start a second chain of steps.
    QTimer *m_timer = nullptr;
    Due m_due = Due::Step;
    // Counts runs, so a step that returns from the robot after a stop does not go on.
    quint64 m_run = 0;
    int m_nextPage = 0;
    QPointer<ActionModel> m_model;
    bool m_playing = false;
    int m_page = 0;
    int m_step = 0;
    int m_pass = 1;
};

} // namespace actions
