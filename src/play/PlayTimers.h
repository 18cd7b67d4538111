#pragma once

#include <QObject>
#include <QTimer>

class GamePlay;
struct TimerRun;

// The three timers of a play: the clock (one second), the moving tile (50 ms) and the
// pause after a wrong answer (half a second). They follow the play's running flags
// and tick it; one set drives a play however many windows show it.
class PlayTimers : public QObject {
    Q_OBJECT
  public:
    explicit PlayTimers(GamePlay &play, QObject *parent = nullptr);

    QTimer &clock() { return m_clock; }
    QTimer &track() { return m_track; }
    QTimer &feedback() { return m_feedback; }

  private:
    void follow();
    void follow(QTimer &timer, const TimerRun &run, unsigned &seenStarts);

    GamePlay &m_play;
    QTimer m_clock;
    QTimer m_track;
    QTimer m_feedback;
    unsigned m_clockStarts = 0;
    unsigned m_trackStarts = 0;
    unsigned m_feedbackStarts = 0;
};
