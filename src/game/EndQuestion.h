#pragma once

#include <QMessageBox>

class QPushButton;
class TeamBoard;

// END while teams have points: the class may want to see the scoreboard before the
// program ends. Asks 점수판 보기 (the default: the program stays), 끝내기 or 취소.
class EndQuestion : public QMessageBox {
    Q_OBJECT
  public:
    EndQuestion(TeamBoard &teams, QWidget *parent);

    // Whether END has to ask: team mode is on and some team has points.
    static bool needed(const TeamBoard &teams);

    QPushButton *scoreboardButton() const { return m_scoreboard; }
    QPushButton *endButton() const { return m_end; }
    QPushButton *cancelButton() const { return m_cancel; }

  signals:
    void endChosen();

  private:
    QPushButton *m_scoreboard;
    QPushButton *m_end;
    QPushButton *m_cancel;
};
