/*
 * Builds the END question box and ties it to the team board: the scoreboard button is enabled only
 * between games and asks the board to show the scoreboard, the end button raises endChosen, and
 * needed() decides beforehand whether the box is shown at all.
 */
#include "game/EndQuestion.h"

#include "play/TeamBoard.h"

#include <QPushButton>
#include <algorithm>

EndQuestion::EndQuestion(TeamBoard &teams, QWidget *parent)
    : QMessageBox(QMessageBox::Question, QStringLiteral("끝내기"), QStringLiteral("프로그램을 끝낼까요?"),
                  QMessageBox::NoButton, parent),
      m_scoreboard(addButton(QStringLiteral("점수판 보기"), QMessageBox::AcceptRole)),
      m_end(addButton(QStringLiteral("끝내기"), QMessageBox::DestructiveRole)),
      m_cancel(addButton(QStringLiteral("취소"), QMessageBox::RejectRole))
{
    setInformativeText(QStringLiteral("먼저 점수판을 볼 수 있습니다.\n팀 점수는 다음에도 남습니다."));
    setDefaultButton(m_scoreboard);
    setEscapeButton(m_cancel);
    // The scoreboard shows only between games.
    m_scoreboard->setEnabled(teams.betweenGames());
    connect(&teams, &TeamBoard::betweenGamesChanged, m_scoreboard, &QPushButton::setEnabled);
    connect(m_scoreboard, &QPushButton::clicked, &teams, &TeamBoard::showScoreboard);
    connect(m_end, &QPushButton::clicked, this, &EndQuestion::endChosen);
}

bool EndQuestion::needed(const TeamBoard &teams)
{
    const std::vector<int> &totals = teams.teams().totals();
    // With team mode off, or every team total zero (or no teams, since any_of on an empty range is
    // false), END needs no question.
    return teams.on() && std::any_of(totals.begin(), totals.end(), [](int total) { return total != 0; });
}
