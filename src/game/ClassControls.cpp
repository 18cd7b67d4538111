/*
 * Team-mode controls on the game screen: the team-turn line, the scoreboard and the class switch,
 * whose click pops up a menu built anew each time. It listens to TeamBoard's signals and keeps its
 * own copies of on/off, the teams, result-shown and scoreboard-shown, and showTurn and
 * showScoreboard draw from those copies. The menu's actions call back into TeamBoard, the audience
 * link, the cue player and dialogs parented to the window, and most team items are enabled only
 * between games.
 */
#include "game/ClassControls.h"

#include "assets/HandCursor.h"
#include "game/AudienceLink.h"
#include "game/ClassSwitch.h"
#include "game/ScoreboardView.h"
#include "game/ScreenStyle.h"
#include "game/TeamSetupDialog.h"
#include "game/TeamTotalsDialog.h"
#include "game/TurnCaption.h"
#include "game/TurnCaptionFit.h"
#include "geometry/ScreenGeometry.h"
#include "geometry/Twips.h"
#include "play/TeamBoard.h"
#include "services/CuePlayer.h"
#include "services/GameFont.h"
#include "toolkit/TwipsLayout.h"

#include <QLabel>
#include <QMenu>
#include <QMessageBox>

namespace {
constexpr double kTeamTurnPoints = 30;
} // namespace

ClassControls::ClassControls(QWidget &window, QWidget *surface, TwipsLayout &layout, const ScreenGeometry &geometry,
                             TeamBoard &teams, AudienceLink *audience)
    : QObject(&window), m_window(window), m_layout(layout), m_teams(teams), m_audience(audience)
{
    // Starts hidden; showTurn shows it only while team mode is on.
    m_teamTurn = new QLabel(surface);
    layout.place(m_teamTurn, geometry.teamTurn);
    layout.setFont(m_teamTurn, gameFont::kGameFace, kTeamTurnPoints);
    m_teamTurn->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_teamTurn->setTextFormat(Qt::RichText);
    screenStyle::setTextColour(m_teamTurn, screenStyle::kPurple);
    m_teamTurn->hide();

    m_scoreboard = new ScoreboardView(surface);
    layout.place(m_scoreboard, geometry.scoreboard);
    m_scoreboard->setCursor(handCursor());
    // A click asks the board to hide the scoreboard; the view itself changes only through
    // scoreboardShownChanged.
    connect(m_scoreboard, &ClickLabel::clicked, &m_teams, &TeamBoard::hideScoreboard);
    m_scoreboard->hide();

    m_classSwitch = new ClassSwitch(surface);
    layout.place(m_classSwitch, geometry.classSwitch);
    m_classSwitch->setCursor(handCursor());
    // The menu pops up below the switch's bottom-left corner and is rebuilt on each click, so its
    // checks and enabled states follow the board at that moment.
    connect(m_classSwitch, &ClickLabel::clicked, this,
            [this] { menu()->popup(m_classSwitch->mapToGlobal(QPoint(0, m_classSwitch->height()))); });

    connect(&m_teams, &TeamBoard::teamsChanged, this, &ClassControls::showTeams);
    connect(&m_teams, &TeamBoard::resultShownChanged, this, &ClassControls::showResult);
    connect(&m_teams, &TeamBoard::scoreboardShownChanged, this, &ClassControls::showScoreboard);
    // A new scale gives the label its wanted face again: the line is fitted anew.
    connect(&layout, &TwipsLayout::scaleChanged, this, &ClassControls::showTurn);
    // From here on the board tells what changes.
    m_resultShown = m_teams.resultShown();
    m_scoreboardShown = m_teams.scoreboardShown();
    // Called last, since it draws from the two flags set just above.
    showTeams(m_teams.on(), m_teams.teams());
}

void ClassControls::showTeams(bool on, const Teams &teams)
{
    m_on = on;
    // A copy: the turn line and scoreboard rank these teams until the next teamsChanged.
    m_shownTeams = teams;
    showTurn();
    // Re-applied with the saved flag so shown standings follow the new teams.
    showScoreboard(m_scoreboardShown);
}

void ClassControls::showResult(bool shown)
{
    m_resultShown = shown;
    showTurn();
}

void ClassControls::showTurn()
{
    if (m_on) {
        // Every team and its whole number stay readable: a smaller face or more
        // lines, never a cut.
        QFont wanted(gameFont::kGameFace);
        // The starting face is kTeamTurnPoints at the layout's current scale, so after
        // scaleChanged the fit starts over from full size.
        wanted.setPixelSize(twips::pointsToPixelSize(kTeamTurnPoints, m_layout.scale()));
        const FittedTurnCaption fitted =
            fitTurnCaption(turnCaptionParts(m_shownTeams, m_resultShown), wanted, m_teamTurn->size());
        // Font and text are set only when they differ, so a repeated call leaves the label as it
        // is.
        if (m_teamTurn->font() != fitted.font)
            m_teamTurn->setFont(fitted.font);
        screenStyle::setTextIfChanged(m_teamTurn, fitted.text);
    }
    // When team mode is off the label is hidden and keeps its last text.
    m_teamTurn->setVisible(m_on);
}

void ClassControls::showScoreboard(bool shown)
{
    m_scoreboardShown = shown;
    // Standings are ranked only when shown, from the saved teams.
    if (shown)
        m_scoreboard->setStandings(m_shownTeams.ranking());
    m_scoreboard->setVisible(shown);
    // Raised on each call so a shown scoreboard lies above its sibling controls.
    m_scoreboard->raise();
}

QMenu *ClassControls::menu()
{
    // Each popup gets its own menu, deleted when it closes.
    auto *menu = new QMenu(&m_window);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Read once when the menu is built; the items' enabled states come from these values.
    const bool between = m_teams.betweenGames();
    const bool on = m_teams.on();
    menu->addAction(QStringLiteral("팀 나누기…"), this, &ClassControls::openTeamSetup)->setEnabled(between);
    if (on) {
        QMenu *turn = menu->addMenu(QStringLiteral("차례 정하기"));
        turn->setEnabled(between);
        const Teams &teams = m_teams.teams();
        // One checkable item per team with the current turn checked: with three teams and turn 1,
        // the second item is checked, and picking it calls pickTeam(1).
        for (int i = 0; i < teams.count(); ++i) {
            QAction *pick = turn->addAction(teams.name(i), &m_teams, [this, i] { m_teams.pickTeam(i); });
            pick->setCheckable(true);
            pick->setEnabled(between);
            pick->setChecked(i == teams.turn());
        }
        menu->addAction(QStringLiteral("점수판 보기"), &m_teams, &TeamBoard::showScoreboard)->setEnabled(between);
        menu->addAction(QStringLiteral("팀 점수 고치기…"), this,
                        [this] {
                            auto *dialog = new TeamTotalsDialog(m_teams, &m_window);
                            dialog->setAttribute(Qt::WA_DeleteOnClose);
                            dialog->open();
                        })
            ->setEnabled(between);
        menu->addAction(QStringLiteral("점수 지우기…"), this, &ClassControls::askClearTotals)->setEnabled(between);
        menu->addAction(QStringLiteral("팀 모드 끄기"), &m_teams, &TeamBoard::switchOff)->setEnabled(between);
    }
    // Each extra section gets its own separator, in the order the sections were added.
    for (const auto &add : m_moreItems) {
        menu->addSeparator();
        add(*menu);
    }
    menu->addSeparator();
    // Close is offered while the audience window is open; otherwise open, disabled when there is
    // no link or no second screen.
    if (m_audience && m_audience->audience())
        menu->addAction(QStringLiteral("관객 화면 닫기"), m_audience, &AudienceLink::close);
    else
        menu->addAction(QStringLiteral("관객 화면 열기"), this, [this] { m_audience->open(); })
            ->setEnabled(m_audience && m_audience->otherScreen());
    if (m_cues) {
        const bool soundOn = m_cues->soundOn();
        // The label names the action to take; soundOn is captured when the menu is built, so the
        // click flips the state the menu showed.
        menu->addAction(soundOn ? QStringLiteral("소리 끄기") : QStringLiteral("소리 켜기"), m_cues,
                        [this, soundOn] { m_cues->setSoundOn(!soundOn); });
    }
    menu->addSeparator();
    // Emits startScreenRequested, enabled only between games.
    menu->addAction(QStringLiteral("처음 화면으로"), this, &ClassControls::startScreenRequested)->setEnabled(between);
    return menu;
}

TeamSetupDialog *ClassControls::openTeamSetup()
{
    // With team mode off the dialog starts from the defaults for Teams::kFewest; with it on, from
    // the current names and totals.
    const QStringList names = m_teams.on() ? m_teams.teams().names() : Teams::defaultNames(Teams::kFewest);
    auto *dialog = new TeamSetupDialog(names, &m_window);
    if (m_teams.on())
        dialog->setTotals(m_teams.teams().totals());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Only an accepted dialog changes the teams, with the names it holds at that moment.
    connect(dialog, &QDialog::accepted, this, [this, dialog] { m_teams.setTeams(dialog->names()); });
    dialog->open();
    return dialog;
}

QMessageBox *ClassControls::askClearTotals()
{
    auto *box =
        new QMessageBox(QMessageBox::Question, QStringLiteral("점수 지우기"),
                        QStringLiteral("모든 팀의 점수를 지울까요?"), QMessageBox::Yes | QMessageBox::No, &m_window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // No is the default button, so Enter alone does not clear the totals.
    box->setDefaultButton(QMessageBox::No);
    connect(box, &QMessageBox::accepted, &m_teams, &TeamBoard::clearTotals);
    // A game that starts meanwhile takes the question away, as it does the menu's items.
    connect(&m_teams, &TeamBoard::betweenGamesChanged, box, [box](bool between) {
        if (!between)
            box->reject();
    });
    box->open();
    return box;
}
