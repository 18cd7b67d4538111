#pragma once

#include "data/ProgramExport.h"

#include <QLabel>

// A label that can be clicked: transparent unless given a background, with an
// optional caption. Used for the hotspots laid over drawn buttons and for every
// clickable caption. `index` is its place in a control array (-1 when alone).
class KORVANEL_PROGRAM_EXPORT ClickLabel : public QLabel {
    Q_OBJECT
  public:
    explicit ClickLabel(QWidget *parent = nullptr, int index = -1);

    int index() const { return m_index; }

  signals:
    // A click: the left button pressed and released over the label.
    void clicked(int index);
    // Any button pressed, as it goes down.
    void mousePressed(int index, Qt::MouseButton button);

  protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // The second press of a double-click is part of the first click, never a click of its own.
    void mouseDoubleClickEvent(QMouseEvent *event) override;

  private:
    int m_index;
    bool m_leftDown = false;
};
