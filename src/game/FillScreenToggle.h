#pragma once

#include "game/CornerSwitch.h"

// The small switch in a corner of a game screen that fills the screen with the
// game and goes back (F11 does the same). It draws four corner marks: pointing
// outward while the game is in a window, inward while it fills the screen.
class FillScreenToggle : public CornerSwitch {
    Q_OBJECT
  public:
    explicit FillScreenToggle(QWidget *parent = nullptr);

    void setFilling(bool filling);
    bool filling() const { return m_filling; }

  protected:
    void paintMark(QPainter &painter, const QRectF &box, double side, const QColor &ink) override;

  private:
    bool m_filling = false;
};
