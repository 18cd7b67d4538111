#pragma once

#include "toolkit/ClickLabel.h"

// The small switch beside the full-screen switch that opens the class menu: teams,
// the scoreboard and the audience window. It draws three bars of a scoreboard.
class ClassSwitch : public ClickLabel {
    Q_OBJECT
  public:
    explicit ClassSwitch(QWidget *parent = nullptr);

  protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

  private:
    bool m_hover = false;
};
