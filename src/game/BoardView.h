#pragma once

#include "game/WrongMark.h"
#include "play/Board.h"
#include "toolkit/ControlArray.h"

#include <QObject>
#include <QTimer>

class ClickLabel;
class GamePlay;
class PictureBox;
class QWidget;
class RoundedFrame;
class TwipsLayout;
struct ScreenGeometry;

// The board panel: a tile for each word of the question, with its frame and its
// caption (the word face up, its number while covered). A click on a caption asks
// for that tile as an answer; a tile answered wrongly is marked and shaken for the
// pause after the answer.
class BoardView : public QObject {
    Q_OBJECT
  public:
    BoardView(QWidget *surface, TwipsLayout &layout, const ScreenGeometry &geometry, const GamePlay &play,
              QObject *parent = nullptr);

    PictureBox *panel() const { return m_panel; }
    // The panel inside its border, where the tiles lie.
    QWidget *area() const { return m_area; }
    PictureBox *tile(int index) const { return m_tiles(index); }
    ClickLabel *caption(int index) const { return m_captions(index); }
    RoundedFrame *frame(int index) const { return m_frames(index); }

    // The shake of a wrongly answered tile: its timer and one step.
    QTimer &shakeTimer() { return m_shakeTimer; }
    void shakeStep();

  signals:
    void tileClicked(int index);

  private:
    void showBoard(const Board &board);
    void showCaption(int index, const QString &caption);
    void markWrong(int index);
    void clearWrongMark();
    // A board tile where the board puts it, moved sideways by `offset` twips.
    void placeTile(int index, double offset = 0);
    void styleFrame(int index, bool wrong);

    TwipsLayout &m_layout;
    PictureBox *m_panel = nullptr;
    QWidget *m_area = nullptr;
    ControlArray<PictureBox> m_tiles;
    ControlArray<RoundedFrame> m_frames;
    ControlArray<ClickLabel> m_captions;
    std::vector<BoardTile> m_laidOut;
    QTimer m_shakeTimer;
    WrongMark m_wrongMark;
};
