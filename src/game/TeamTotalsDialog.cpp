/*
 * Shows one spin box per team, preset from the board's totals, and writes all of them to the
 * TeamBoard only on OK, so Cancel changes nothing. When the teams record a last game, a button
 * subtracts that game's points from the credited team's box once and then disables itself. That
 * change still waits for OK like any hand edit.
 */
#include "game/TeamTotalsDialog.h"

#include "play/TeamBoard.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>

namespace {
// Far beyond any lesson: 150 points a game at most.
constexpr int kLargestTotal = 99999;
} // namespace

TeamTotalsDialog::TeamTotalsDialog(TeamBoard &board, QWidget *parent) : QDialog(parent), m_board(board)
{
    setWindowTitle(QStringLiteral("팀 점수 고치기"));
    auto *form = new QFormLayout(this);
    const Teams &teams = m_board.teams();
    for (int i = 0; i < teams.count(); ++i) {
        auto *total = new QSpinBox(this);
        total->setRange(-kLargestTotal, kLargestTotal);
        total->setValue(teams.total(i));
        form->addRow(teams.name(i), total);
        m_totals.push_back(total);
    }
    // The team and points are captured when the dialog opens, so the button undoes the points as
    // they stood then, even if the box was edited since.
    if (const int last = teams.lastTeam(); last != Teams::kNone) {
        const int points = teams.lastPoints();
        // One pass over the format: a team's name is never read as one.
        m_undoLast = new QPushButton(
            QStringLiteral("마지막 게임 점수 빼기 (%1 %2)")
                .arg(teams.name(last), (points < 0 ? QString() : QStringLiteral("+")) + QString::number(points)),
            this);
        connect(m_undoLast, &QPushButton::clicked, this, [this, last, points] {
            QSpinBox *box = m_totals.at(static_cast<std::size_t>(last));
            box->setValue(box->value() - points);
            m_undoLast->setEnabled(false);
        });
        form->addRow(m_undoLast);
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TeamTotalsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void TeamTotalsDialog::accept()
{
    // Every box is written back in team index order, including boxes left unchanged.
    for (int i = 0; i < static_cast<int>(m_totals.size()); ++i)
        m_board.setTotal(i, m_totals[static_cast<std::size_t>(i)]->value());
    QDialog::accept();
}
