#pragma once

#include "game/CornerSwitch.h"

// The small switch beside the full-screen switch that opens the class menu: teams,
// the scoreboard and the audience window. It draws three bars of a scoreboard.
class ClassSwitch : public CornerSwitch {
    Q_OBJECT
  public:
    explicit ClassSwitch(QWidget *parent = nullptr);

  protected:
    void paintMark(QPainter &painter, const QRectF &box, double side, const QColor &ink) override;
};
