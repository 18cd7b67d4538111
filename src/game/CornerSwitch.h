#pragma once

#include "toolkit/ClickLabel.h"

class QPainter;

// A small switch in a corner of a game screen: a translucent rounded square that
// brightens under the pointer, with a mark drawn by each kind of switch. Drawn
// from the widget's own size, so it stays sharp at every scale.
class CornerSwitch : public ClickLabel {
    Q_OBJECT
  public:
    explicit CornerSwitch(QWidget *parent = nullptr) : ClickLabel(parent) {}

  protected:
    // Draws the mark inside `box` (a square of `side` pixels) in the colour `ink`.
    virtual void paintMark(QPainter &painter, const QRectF &box, double side, const QColor &ink) = 0;

    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

  private:
    bool m_hover = false;
};
