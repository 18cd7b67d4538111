/*
 * Shows the game's board and keeps it in step with GamePlay: the constructor makes a hidden tile,
 * frame and caption for every slot, then follows the play's signals. showBoard places and shows
 * the tiles a new board uses, showCaption updates one caption, and markWrong and clearWrongMark
 * restyle one tile's frame and start or stop the shake timer, whose ticks shakeStep takes through
 * WrongMark. m_laidOut keeps the last board's tile positions, so a shaken tile can be put back
 * where the board placed it.
 */
#include "game/BoardView.h"

#include "assets/HandCursor.h"
#include "game/ScreenStyle.h"
#include "geometry/ScreenGeometry.h"
#include "play/GamePlay.h"
#include "play/TileLaying.h"
#include "services/GameFont.h"
#include "toolkit/ClickLabel.h"
#include "toolkit/PictureBox.h"
#include "toolkit/RoundedFrame.h"
#include "toolkit/TwipsLayout.h"

namespace {
// Design look of the tiles before any board is laid: showBoard turns the background white and sets
// every caption to kCaptionPoints.
const QColor kDesignTileColour(232, 248, 183);
constexpr double kCaptionDesignPoints = 36;
constexpr double kLastCaptionDesignPoints = 27.75;
} // namespace

BoardView::BoardView(QWidget *surface, TwipsLayout &layout, const ScreenGeometry &geometry, const GamePlay &play,
                     QObject *parent)
    : QObject(parent), m_layout(layout)
{
    m_panel = new PictureBox(surface);
    m_panel->setBackground(screenStyle::kBoardPanel);
    m_panel->setSingleBorder(true);
    layout.place(m_panel, geometry.board);
    m_area = new QWidget(m_panel);
    // The area is the board rectangle shrunk by kPanelBorder on every side: a board 1000 twips
    // wide gives an area 1000 − 2·kPanelBorder wide, and the tiles are placed inside it.
    layout.place(m_area, {kPanelBorder, kPanelBorder, geometry.board.width - 2 * kPanelBorder,
                          geometry.board.height - 2 * kPanelBorder});
    const QCursor hand = handCursor();
    for (int i = 0; i < GamePlay::kTileSlots; ++i) {
        auto *tile = new PictureBox(m_area, i);
        tile->setBackground(kDesignTileColour);
        layout.place(tile, tileGeometry::boardTileDesign);
        auto *frame = new RoundedFrame(tile);
        layout.place(frame, tileGeometry::boardFrameDesign);
        auto *caption = new ClickLabel(tile, i);
        layout.place(caption, tileGeometry::boardCaptionDesign);
        // Until a board is laid, the last slot's caption uses the smaller design face.
        layout.setFont(caption, gameFont::kGameFace,
                       i == GamePlay::kTileSlots - 1 ? kLastCaptionDesignPoints : kCaptionDesignPoints);
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        screenStyle::setTextColour(caption, screenStyle::kBlue);
        caption->setCursor(hand);
        connect(caption, &ClickLabel::clicked, this, &BoardView::tileClicked);
        // Tiles stay hidden until a board uses them; showBoard shows only the slots its tiles
        // name.
        tile->hide();
        m_tiles.add(tile);
        m_frames.add(frame);
        m_captions.add(caption);
    }
    m_shakeTimer.setInterval(WrongMark::kShakeInterval);
    connect(&m_shakeTimer, &QTimer::timeout, this, &BoardView::shakeStep);

    // A board already laid out (a window joining a game) is shown as it stands.
    if (play.state() != GameState::No) {
        // The wrong mark is restored after the board, because showBoard clears any mark.
        showBoard(play.board());
        for (int i = 0; i < GamePlay::kTileSlots; ++i)
            showCaption(i, play.caption(i));
        if (play.wrongTile() != GamePlay::kNoTile)
            markWrong(play.wrongTile());
    }
    // Connected after the catch-up above, so from here on each signal of the play updates the
    // view.
    connect(&play, &GamePlay::boardLaidOut, this, &BoardView::showBoard);
    connect(&play, &GamePlay::captionChanged, this, &BoardView::showCaption);
    connect(&play, &GamePlay::wrongAnswerPauseStarted, this, &BoardView::markWrong);
    connect(&play, &GamePlay::wrongAnswerPauseEnded, this, &BoardView::clearWrongMark);
}

void BoardView::showCaption(int index, const QString &caption)
{
    screenStyle::setTextIfChanged(m_captions(index), caption);
}

void BoardView::markWrong(int index)
{
    // Clearing first puts back any tile still marked, so at most one tile is marked and shaken at
    // a time.
    clearWrongMark();
    m_wrongMark.setTile(index);
    styleFrame(index, true);
    m_shakeTimer.start();
}

void BoardView::clearWrongMark()
{
    const int shown = m_wrongMark.tile();
    if (shown == WrongMark::kNone)
        return;
    styleFrame(shown, false);
    // Offset 0 returns the tile to its board position, whatever step the shake had reached.
    placeTile(shown);
    m_wrongMark.setTile(WrongMark::kNone);
    m_shakeTimer.stop();
}

void BoardView::shakeStep()
{
    m_wrongMark.advance();
    if (m_wrongMark.tile() != WrongMark::kNone)
        placeTile(m_wrongMark.tile(), m_wrongMark.offset());
    // The timer stops when the shake ends, but the wrong frame stays until clearWrongMark.
    if (!m_wrongMark.shaking())
        m_shakeTimer.stop();
}

void BoardView::placeTile(int index, double offset)
{
    // Slots past the laid-out board are ignored: index 5 on a board of 4 tiles does nothing.
    if (index < 0 || index >= static_cast<int>(m_laidOut.size()))
        return;
    const BoardTile &tile = m_laidOut[static_cast<std::size_t>(index)];
    m_layout.place(m_tiles(index), {tile.left + offset, tile.top, tile.width, tileLaying::kTileHeight});
}

void BoardView::styleFrame(int index, bool wrong)
{
    RoundedFrame *frame = m_frames(index);
    frame->setBorderColour(wrong ? WrongMark::frameColour() : screenStyle::kBlue);
    // A wrong frame takes WrongMark's colour and width; a normal one is blue and one pixel wide.
    frame->setBorderWidth(wrong ? WrongMark::kFramePixels : 1);
    frame->setRounded(true);
}

void BoardView::showBoard(const Board &board)
{
    using namespace tileLaying;
    // A new layout ends any mark of the last one; every tile is placed and styled anew.
    m_wrongMark.setTile(WrongMark::kNone);
    m_shakeTimer.stop();
    // Every slot is hidden first, so tiles left over from a longer board do not stay on screen.
    for (int i = 0; i < GamePlay::kTileSlots; ++i)
        m_tiles(i)->hide();
    // Stored before placeTile runs, since placeTile reads the positions from m_laidOut.
    m_laidOut = board.tiles;
    for (const BoardTile &tile : board.tiles) {
        const int i = tile.index;
        PictureBox *box = m_tiles(i);
        placeTile(i);
        box->setBackground(Qt::white);
        // The frame starts kFrameInset in from the tile's corner and is kFrameInset narrower and
        // shorter: a tile W wide gets a frame W − kFrameInset wide.
        m_layout.place(m_frames(i), {kFrameInset, kFrameInset, tile.width - kFrameInset, kTileHeight - kFrameInset});
        styleFrame(i, false);
        ClickLabel *caption = m_captions(i);
        m_layout.place(caption, {0, kCaptionTop, tile.width, kTileHeight});
        m_layout.setFont(caption, gameFont::kGameFace, kCaptionPoints);
        box->show();
    }
}
