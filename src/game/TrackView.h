#pragma once

#include "play/Board.h"
#include "play/TrackMotion.h"
#include "toolkit/ControlArray.h"

#include <QObject>

class GamePlay;
class PictureBox;
class QLabel;
class QWidget;
class RoundedFrame;
class TwipsLayout;
struct ScreenGeometry;

// The track the moving tile travels: a twin of every board tile, its word face up,
// of which the one moving is shown where the play puts it.
class TrackView : public QObject {
    Q_OBJECT
  public:
    TrackView(QWidget *surface, TwipsLayout &layout, const ScreenGeometry &geometry, const GamePlay &play,
              QObject *parent = nullptr);

    PictureBox *panel() const { return m_panel; }
    PictureBox *tile(int index) const { return m_tiles(index); }
    QLabel *caption(int index) const { return m_captions(index); }
    RoundedFrame *frame(int index) const { return m_frames(index); }

  private:
    void showBoard(const Board &board);
    void moveTile(int index, TilePosition position);
    void hideTile(int index);

    TwipsLayout &m_layout;
    const GamePlay &m_play;
    PictureBox *m_panel = nullptr;
    ControlArray<PictureBox> m_tiles;
    ControlArray<QLabel> m_captions;
    ControlArray<RoundedFrame> m_frames;
    int m_shown = -1;
};
