#include "play/PlayTimers.h"

#include "play/GamePlay.h"

PlayTimers::PlayTimers(GamePlay &play, QObject *parent) : QObject(parent), m_play(play)
{
    // The clock keeps whole seconds: a 60 s game lasts 61 ticks of one second.
    m_clock.setTimerType(Qt::PreciseTimer);
    m_clock.setInterval(1000);
    m_track.setInterval(50);
    m_feedback.setInterval(500);
    connect(&m_clock, &QTimer::timeout, &m_play, &GamePlay::tickClock);
    connect(&m_track, &QTimer::timeout, &m_play, &GamePlay::tickTrack);
    connect(&m_feedback, &QTimer::timeout, &m_play, &GamePlay::endPause);
    connect(&m_play, &GamePlay::changed, this, qOverload<>(&PlayTimers::follow));
    follow();
}

void PlayTimers::follow()
{
    follow(m_clock, m_play.clock(), m_clockStarts);
    follow(m_track, m_play.track(), m_trackStarts);
    follow(m_feedback, m_play.feedback(), m_feedbackStarts);
}

// A timer is restarted whenever the play starts it from stopped, and stopped when
// the play stops it.
void PlayTimers::follow(QTimer &timer, const TimerRun &run, unsigned &seenStarts)
{
    if (run.running && (run.starts != seenStarts || !timer.isActive()))
        timer.start();
    else if (!run.running && timer.isActive())
        timer.stop();
    seenStarts = run.starts;
}
