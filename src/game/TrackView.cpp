/*
 * Builds a yellow track panel holding one hidden twin tile, caption and frame for each tile slot,
 * then follows GamePlay's signals. boardLaidOut resizes and captions the twins, movingTileMoved
 * places and shows one, and movingTileHidden hides it. m_shown tracks the single visible twin, so
 * moving a different tile first hides the previous one. The three ControlArrays are filled in the
 * same loop, so index i in each refers to the same slot.
 */
#include "game/TrackView.h"

#include "game/ScreenStyle.h"
#include "geometry/ScreenGeometry.h"
#include "play/GamePlay.h"
#include "services/GameFont.h"
#include "toolkit/PictureBox.h"
#include "toolkit/RoundedFrame.h"
#include "toolkit/TwipsLayout.h"

#include <QLabel>

namespace {
constexpr double kCaptionPoints = 24;
constexpr int kOddFrameTile = 14; // the one twin whose frame the design drew apart
constexpr double kDesignTileWidth = 720;
} // namespace

TrackView::TrackView(QWidget *surface, TwipsLayout &layout, const ScreenGeometry &geometry, const GamePlay &play,
                     QObject *parent)
    : QObject(parent), m_layout(layout), m_play(play)
{
    m_panel = new PictureBox(surface);
    m_panel->setBackground(screenStyle::kTrackYellow);
    m_panel->setSingleBorder(true);
    layout.place(m_panel, geometry.track);
    auto *area = new QWidget(m_panel);
    // The inner area is inset by kPanelBorder on every side, so a tile placed at its origin sits
    // inside the border.
    layout.place(area, {kPanelBorder, kPanelBorder, geometry.track.width - 2 * kPanelBorder,
                        geometry.track.height - 2 * kPanelBorder});
    for (int i = 0; i < GamePlay::kTileSlots; ++i) {
        auto *tile = new PictureBox(area, i);
        tile->setBackground(Qt::white);
        // Only the height is final here. Width comes from showBoard and position from moveTile.
        layout.place(tile, {0, 0, kDesignTileWidth, play.movingTileHeight(i)});
        auto *caption = new QLabel(tile);
        layout.place(caption, tileGeometry::movingCaptionDesign);
        layout.setFont(caption, gameFont::kGameFace, kCaptionPoints);
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        auto *frame = new RoundedFrame(tile);
        layout.place(frame, i == kOddFrameTile ? tileGeometry::movingFrameDesign14 : tileGeometry::movingFrameDesign);
        frame->setRounded(true);
        // The moving tile itself is never an answer: its clicks go nowhere.
        tile->hide();
        m_tiles.add(tile);
        m_captions.add(caption);
        m_frames.add(frame);
    }

    // A window joining a game shows the moving tile where it is.
    if (play.state() != GameState::No)
        showBoard(play.board());
    // This runs after showBoard, so a tile already moving is placed with its board width already
    // set.
    if (play.movingTile() != GamePlay::kNoTile)
        moveTile(play.movingTile(), play.movingPosition());
    connect(&play, &GamePlay::boardLaidOut, this, &TrackView::showBoard);
    connect(&play, &GamePlay::movingTileMoved, this, &TrackView::moveTile);
    connect(&play, &GamePlay::movingTileHidden, this, &TrackView::hideTile);
}

void TrackView::showBoard(const Board &board)
{
    for (int i = 0; i < GamePlay::kTileSlots; ++i)
        m_tiles(i)->hide();
    // All twins are hidden first, so m_shown is reset to match, and a slot missing from the new
    // board stays hidden.
    m_shown = GamePlay::kNoTile;
    for (const BoardTile &tile : board.tiles) {
        const int i = tile.index;
        // The twin keeps its height and its frame's left, top and height.
        const double height = m_play.movingTileHeight(i);
        screenStyle::setTextIfChanged(m_captions(i), tile.text);
        m_layout.resize(m_tiles(i), tile.width, height);
        RoundedFrame *frame = m_frames(i);
        // The frame keeps its current height, and only its width follows the board tile.
        m_layout.resize(frame, tile.width, m_layout.rectOf(frame).height);
        frame->setBorderColour(screenStyle::kGreen);
        const twips::Rect caption = m_layout.rectOf(m_captions(i));
        // The caption keeps its top but is stretched to the tile's width and to the full tile
        // height.
        m_layout.place(m_captions(i), {0, caption.top, tile.width, height});
    }
}

void TrackView::moveTile(int index, TilePosition position)
{
    // hideTile ignores kNoTile, so the first move after a board is laid out hides nothing.
    if (index != m_shown)
        hideTile(m_shown);
    m_layout.move(m_tiles(index), position.left, position.top);
    m_tiles(index)->show();
    m_shown = index;
}

void TrackView::hideTile(int index)
{
    // A hide for any tile other than the shown one is ignored, so a late signal for an earlier
    // tile cannot hide the current one.
    if (index == GamePlay::kNoTile || index != m_shown)
        return;
    m_tiles(index)->hide();
    m_shown = GamePlay::kNoTile;
}
