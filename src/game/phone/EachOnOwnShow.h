#pragma once

#include "play/EachOnOwnResults.h"
#include "play/GameMode.h"
#include "play/GameState.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

class EachOnOwnGame;
class GamePlay;

// What the room sees of a game played each on their own, and when: how each word
// went, over the track for a moment after it closes; after the last word the three
// best places on a podium (none when nobody scored), and then the teacher's list of
// the words placed least well, until it is closed. The list can be shown again until
// the next game starts, on the next screen too. One show for the operator's screen
// and the audience window alike; each screen's views follow it.
class EachOnOwnShow : public QObject {
    Q_OBJECT
  public:
    enum class Part { None, Count, Podium, Hardest };

    static constexpr int kCountMs = 2000;
    static constexpr int kPodiumMs = 8000;
    static constexpr int kNoticeMs = 3000;

    EachOnOwnShow(EachOnOwnGame &game, GamePlay &play, QObject *parent = nullptr);

    Part part() const { return m_part; }
    const EachWordResult &count() const { return m_count; }
    const QList<EachStanding> &podium() const { return m_podium; }
    const QList<WordTally> &hardest() const { return m_hardest; }
    // The texts of the board the game was played on, by tile.
    const QStringList &tileTexts() const { return m_tileTexts; }
    bool noticeShown() const { return m_noticeShown; }

    // From the podium on to the list (a click on it), from the list to nothing.
    void next();
    void close();
    // The game whose board the list is of, which names its words (낱말 or 이름).
    GameMode listMode() const;
    // The list of the last game again, on this screen or the next one; false when
    // there is none to show.
    bool canShowHardestAgain() const;
    bool showHardestAgain();
    // Once per game the board tells that a click or a typed number answers for no one.
    void tellBoardAnswerIgnored();

    // The moments each part and the notice show are up (their timers call these; tests too).
    void partTimeUp();
    void noticeTimeUp();
    QTimer &partTimer() { return m_partTimer; }
    QTimer &noticeTimer() { return m_noticeTimer; }

  signals:
    void partChanged(Part part);
    void noticeShownChanged(bool shown);

  private:
    void followState(GameState state);
    void showCount(const EachWordResult &result);
    void finished(const QList<EachStanding> &podium, const QList<WordTally> &hardest);
    void showResults();
    void setPart(Part part);

    EachOnOwnGame &m_game;
    GamePlay &m_play;
    Part m_part = Part::None;
    EachWordResult m_count;
    bool m_resultsWaiting = false;
    bool m_hasResults = false;
    QList<EachStanding> m_podium;
    QList<WordTally> m_hardest;
    QStringList m_tileTexts;
    bool m_noticeShown = false;
    QTimer m_partTimer;
    QTimer m_noticeTimer;
};
