#pragma once

#include "play/GameState.h"
#include "play/TrackMotion.h"

#include <QObject>

class GamePlay;
class RoundedFrame;
class QWidget;
class TwipsLayout;

// On the operator's screen while an audience window is open: the covered board
// tile that matches the moving tile, for the operator's eyes only.
class OperatorMark : public QObject {
    Q_OBJECT
  public:
    OperatorMark(QWidget *boardArea, TwipsLayout &layout, const GamePlay &play, QObject *parent = nullptr);

    RoundedFrame *frame() const { return m_frame; }
    // Whether the room is watching on a screen of its own.
    void setAudienceOpen(bool open);

  private:
    void followTile(int tile);
    void loseTile(int tile);
    void update();

    TwipsLayout &m_layout;
    const GamePlay &m_play;
    RoundedFrame *m_frame = nullptr;
    bool m_audienceOpen = false;
    int m_tile = -1;
};
