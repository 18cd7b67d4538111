#pragma once

#include <QDialog>
#include <vector>

class QPushButton;
class QSpinBox;
class TeamBoard;

// 팀 점수 고치기: each team's total by hand, between games. The last game's points
// can be taken back from the teams that got them in one click (a game credited to
// the wrong team, say), before OK.
class TeamTotalsDialog : public QDialog {
    Q_OBJECT
  public:
    explicit TeamTotalsDialog(TeamBoard &board, QWidget *parent = nullptr);

    QSpinBox *totalBox(int team) const { return m_totals.at(static_cast<std::size_t>(team)); }
    // Null when no game has been credited.
    QPushButton *undoLastButton() const { return m_undoLast; }
    void accept() override;

  private:
    TeamBoard &m_board;
    std::vector<QSpinBox *> m_totals;
    QPushButton *m_undoLast = nullptr;
};
