#pragma once

#include "play/GamePlay.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

// A board as large as the game's, fifty tiles with their captions, repainted whole
// when an answer lands; a click answers the tile under the pointer.
class BenchBoard : public QWidget {
  public:
    explicit BenchBoard(GamePlay &play) : m_play(play) { resize(1024, 768); }
    QPoint centreOf(int tile) const { return rectOf(tile).center(); }

  protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0x20, 0x40, 0x70));
        for (int i = 0; i < GamePlay::kTileSlots; ++i) {
            painter.fillRect(rectOf(i), i < m_play.tileCount() && m_play.tileFound(i) ? Qt::yellow : Qt::white);
            painter.drawText(rectOf(i), Qt::AlignCenter, m_play.caption(i));
        }
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        for (int i = 0; i < m_play.tileCount(); ++i) {
            if (rectOf(i).contains(event->position().toPoint()))
                m_play.answer(i);
        }
    }

  private:
    QRect rectOf(int tile) const { return QRect(10 + (tile % 10) * 100, 10 + (tile / 10) * 140, 90, 120); }
    GamePlay &m_play;
};
