/*
 * Plays pages as a chain of single-shot timer events: stepTimeout sends one step, works out what
 * follows and schedules it after the step's time. m_due says what the next timeout means, and
 * m_page, m_step and m_pass hold the position. Signals and channel calls can lead back into play
 * or stop, so code that goes on after them compares m_run with the value it saw before.
 */
#include "actions/ActionPlayer.h"

#include "actions/ActionChannel.h"
#include "actions/ActionModel.h"

#include <QTimer>

namespace actions {

ActionPlayer::ActionPlayer(QObject *parent) : QObject(parent), m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, [this] {
        switch (m_due) {
        case Due::Step:
            stepTimeout();
            break;
        case Due::NextPage:
            // The page changes only now, when the last step's time is over, and starts at its
            // first step and first pass.
            m_page = m_nextPage;
            m_step = 0;
            m_pass = 1;
            schedule(Due::Step, 0);
            break;
        case Due::Stop:
            stopSequence();
            break;
        }
    });
}

ActionPlayer::~ActionPlayer() = default;

void ActionPlayer::schedule(Due due, int delayMs)
{
    m_due = due;
    // Starting a running timer restarts it, so a new schedule replaces the pending one.
    m_timer->start(qMax(0, delayMs));
}

void ActionPlayer::play(ActionModel *model, int pageIndex)
{
    m_timer->stop();
    // The run that was going ends with its own stop.
    if (m_playing)
        stopSequence();
    const quint64 run = ++m_run;
    m_model = model;
    m_playing = true;
    emit started();
    ActionChannel::instance()->setOnlineMode(1);
    if (run != m_run || !m_playing)
        return;   // stopped or restarted from a slot meanwhile
    m_page = pageIndex;
    m_step = 0;
    m_pass = 1;
    // The first step goes out from the event loop, after play has returned. pageIndex is not
    // checked here; stepTimeout ends the run if it names no page.
    schedule(Due::Step, 0);
}

void ActionPlayer::stop()
{
    m_timer->stop();
    if (m_playing)
        stopSequence();
}

void ActionPlayer::stopSequence()
{
    m_timer->stop();
    // The new run number and the cleared flag come before the signal, so a slot finds the player
    // stopped and may call play again.
    ++m_run;
    m_playing = false;
    ActionChannel::instance()->setOnlineMode(0);
    emit stoped();
}

void ActionPlayer::stepTimeout()
{
    // Evaluated afresh at each call, since a slot may remove pages; the QPointer turns null if the
    // model is destroyed.
    const auto pageValid = [this] { return m_model && m_page >= 0 && m_page < m_model->pages.size(); };
    if (!m_playing || !pageValid()) {
        if (m_playing)
            stopSequence();
        return;
    }
    const quint64 run = m_run;
    int delay = 0;
    if (m_step < m_model->pages.at(m_page).steps.size()) {
        emit stepChanged(m_page, m_step);
        if (run != m_run || !pageValid() || m_step >= m_model->pages.at(m_page).steps.size()) {
            if (run == m_run)
                schedule(Due::Step, 0);   // the model changed under a slot: look again
            return;
        }
        // Every step reads the page anew, so edits while playing take effect at once.
        const ActionStep_t step = m_model->pages.at(m_page).steps.at(m_step);
        ActionChannel::instance()->sendStep(step);
        if (run != m_run)
            return;
        // Negative times count as 0; a duration of 500 and a wait of 200 give 700 ms.
        delay = qMax(0, step.waittime) + qMax(0, step.duration);
        ++m_step;
    }
    if (!pageValid()) {
        schedule(Due::Step, delay);
        return;
    }
    const ActionPage_t &page = m_model->pages.at(m_page);
    if (m_step >= page.steps.size()) {
        // Passes count from 1, so a repeat count of 3 plays three times, and 0 or 1 plays once.
        if (m_pass >= page.repeattimes) {
            if (page.nextpage < 1) {
                schedule(Due::Stop, delay);
            } else {
                // nextpage counts from 1 and the list from 0: page 2 is index 1.
                m_nextPage = page.nextpage - 1;
                schedule(Due::NextPage, delay);
            }
            return;
        }
        m_step = 0;
        ++m_pass;
    }
    schedule(Due::Step, delay);
}

} // namespace actions
