#include "play/TrackMotion.h"

double TrackMotion::step(int speedIndex) const
{
    if (speedIndex < 0 || speedIndex >= static_cast<int>(steps.size()))
        return 0;
    return steps[static_cast<std::size_t>(speedIndex)];
}

// Each switch names every direction, so a new one does not build until each says
// how it moves.
TilePosition TrackMotion::start(double tileWidth) const
{
    switch (direction) {
    case Direction::Leftward:
        return {innerWidth - tileWidth, 0}; // flush with the right edge, long or short
    case Direction::Downward:
        return {(innerWidth - tileWidth) / 2, 0};
    }
    return {};
}

double TrackMotion::runLength(double tileWidth, double tileHeight) const
{
    switch (direction) {
    case Direction::Leftward:
        return start(tileWidth).left;
    case Direction::Downward:
        return innerHeight - tileHeight - start(tileWidth).top;
    }
    return 0;
}

bool TrackMotion::hasRunOff(const TilePosition &position, double tileHeight) const
{
    switch (direction) {
    case Direction::Leftward:
        return position.left < 0; // it has begun to leave on the left
    case Direction::Downward:
        return position.top > innerHeight - tileHeight; // its lower edge has passed the bottom
    }
    return true;
}

TilePosition TrackMotion::advance(const TilePosition &position, double step) const
{
    switch (direction) {
    case Direction::Leftward:
        return {position.left - step, position.top};
    case Direction::Downward:
        return {position.left, position.top + step};
    }
    return position;
}
