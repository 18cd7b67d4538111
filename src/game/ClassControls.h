#pragma once

#include "play/Teams.h"

#include <QObject>
#include <functional>
#include <vector>

class AudienceLink;
class ClassSwitch;
class CuePlayer;
class QLabel;
class QMenu;
class QMessageBox;
class QWidget;
class ScoreboardView;
class TeamBoard;
class TeamSetupDialog;
class TwipsLayout;
struct ScreenGeometry;

// A class playing together: the class switch opens a menu of teams, the scoreboard
// and the audience window; the label says whose turn it is, and the scoreboard
// shows the teams' totals over the board.
class ClassControls : public QObject {
    Q_OBJECT
  public:
    // `audience` is null on a screen that opens no audience window.
    ClassControls(QWidget &window, QWidget *surface, TwipsLayout &layout, const ScreenGeometry &geometry,
                  TeamBoard &teams, AudienceLink *audience);

    ClassSwitch *classSwitch() const { return m_classSwitch; }
    QLabel *teamTurn() const { return m_teamTurn; }
    ScoreboardView *scoreboard() const { return m_scoreboard; }

    // The cues the menu switches on and off (no sound item without them).
    void setCues(CuePlayer *cues) { m_cues = cues; }

    // The menu is new on every call.
    QMenu *menu();
    // Items of a feature built apart, added after the teams' items on every call.
    void addMenuItems(std::function<void(QMenu &)> add) { m_moreItems.push_back(std::move(add)); }
    TeamSetupDialog *openTeamSetup();
    // Clearing the totals asks first.
    QMessageBox *askClearTotals();

  signals:
    // 처음 화면으로: back to the start screen, to play the other game (between games only).
    void startScreenRequested();

  private:
    void showTeams(bool on, const Teams &teams);
    void showResult(bool shown);
    void showTurn();
    void showScoreboard(bool shown);

    QWidget &m_window;
    TwipsLayout &m_layout;
    TeamBoard &m_teams;
    AudienceLink *m_audience;
    CuePlayer *m_cues = nullptr;
    ClassSwitch *m_classSwitch = nullptr;
    QLabel *m_teamTurn = nullptr;
    ScoreboardView *m_scoreboard = nullptr;
    std::vector<std::function<void(QMenu &)>> m_moreItems;
    // What the board last told.
    bool m_on = false;
    Teams m_shownTeams;
    bool m_resultShown = false;
    bool m_scoreboardShown = false;
};
