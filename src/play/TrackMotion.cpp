#include "play/TrackMotion.h"

double TrackMotion::step(int speedIndex) const
{
    if (speedIndex < 0 || speedIndex >= static_cast<int>(steps.size()))
        return 0;
    return steps[static_cast<std::size_t>(speedIndex)];
}

TilePosition TrackMotion::start(double tileWidth) const
{
    if (direction == Direction::Leftward)
        return {innerWidth - tileWidth, 0}; // flush with the right edge, long or short
    return {(innerWidth - tileWidth) / 2, 0};
}

bool TrackMotion::hasRunOff(const TilePosition &position, double tileHeight) const
{
    if (direction == Direction::Leftward)
        return position.left < 0;                   // it has begun to leave on the left
    return position.top > innerHeight - tileHeight; // its lower edge has passed the bottom
}

TilePosition TrackMotion::advance(const TilePosition &position, double step) const
{
    if (direction == Direction::Leftward)
        return {position.left - step, position.top};
    return {position.left, position.top + step};
}
