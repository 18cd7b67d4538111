/*
 * Shows an orange rounded frame over the board tile that matches the moving tile. It appears only
 * while four things hold: an audience window is open, the play is in GameState::Ing, a tile is
 * moving, and that tile is not yet found. setAudienceOpen and three GamePlay signals each change
 * one input and then call update. update works out visibility again from all of them, so the order
 * the signals arrive in does not matter.
 */
#include "game/OperatorMark.h"

#include "play/GamePlay.h"
#include "play/TileLaying.h"
#include "toolkit/RoundedFrame.h"
#include "toolkit/TwipsLayout.h"

namespace {
// Thick and orange, unlike any frame on the board.
const QColor kColour(255, 120, 0);
constexpr int kPixels = 4;
} // namespace

OperatorMark::OperatorMark(QWidget *boardArea, TwipsLayout &layout, const GamePlay &play, QObject *parent)
    : QObject(parent), m_layout(layout), m_play(play), m_tile(play.movingTile())
{
    m_frame = new RoundedFrame(boardArea);
    m_frame->setBorderColour(kColour);
    m_frame->setBorderWidth(kPixels);
    m_frame->setRounded(true);
    m_frame->hide();
    connect(&play, &GamePlay::movingTileMoved, this, &OperatorMark::followTile);
    connect(&play, &GamePlay::movingTileHidden, this, &OperatorMark::loseTile);
    connect(&play, &GamePlay::stateChanged, this, &OperatorMark::update);
}

void OperatorMark::setAudienceOpen(bool open)
{
    m_audienceOpen = open;
    update();
}

void OperatorMark::followTile(int tile)
{
    if (tile == m_tile)
        return;
    m_tile = tile;
    update();
}

void OperatorMark::loseTile(int tile)
{
    // A hide for a tile other than the one followed is ignored, so a late hide of an earlier tile
    // does not clear the mark.
    if (tile != m_tile)
        return;
    m_tile = GamePlay::kNoTile;
    update();
}

void OperatorMark::update()
{
    const bool shown =
        m_audienceOpen && m_play.state() == GameState::Ing && m_tile != GamePlay::kNoTile && !m_play.tileFound(m_tile);
    if (shown) {
        const BoardTile &tile = m_play.board().tiles[static_cast<std::size_t>(m_tile)];
        m_layout.place(m_frame, {tile.left, tile.top, tile.width, tileLaying::kTileHeight});
        m_frame->raise();
    }
    m_frame->setVisible(shown);
}
