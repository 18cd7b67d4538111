#pragma once

#include <array>

// Where a moving tile is inside the track, in twips from its inner top-left corner.
struct TilePosition {
    double left = 0;
    double top = 0;

    friend bool operator==(const TilePosition &, const TilePosition &) = default;
};

// How the moving tile travels along a track: leftward from the right edge along
// the verse screen's strip, or downward from the top, centred, down the name
// screen's column. The step per tick follows the selected speed item.
struct TrackMotion {
    enum class Direction { Leftward, Downward };

    Direction direction = Direction::Leftward;
    std::array<double, 3> steps{}; // by speed item "30Km", "60Km", "100Km"
    double innerWidth = 0;
    double innerHeight = 0;

    // The step for the selected speed item; none selected (-1) stands still.
    double step(int speedIndex) const;
    TilePosition start(double tileWidth) const;
    // How far a tile of this size travels from its start to the end of the track.
    double runLength(double tileWidth, double tileHeight) const;
    // Whether the tile has passed the end of the track (tested before each move).
    bool hasRunOff(const TilePosition &position, double tileHeight) const;
    TilePosition advance(const TilePosition &position, double step) const;
};
