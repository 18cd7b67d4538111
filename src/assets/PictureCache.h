#pragma once

#include <QSize>
#include <functional>

class QPainter;

// Each built-in picture is drawn once per scale into an image; a paint event then
// copies only the part inside the painter's clip. The game's track timer repaints
// small areas twenty times a second, so drawing the artwork each time would not do.
namespace pictureCache {

enum class Kind { Title, VerseScreen, NameScreen, Score, Panel };

// Draws the picture of `kind` (natural size `size`, drawn by `art` in natural
// pixels) at `scale` from the painter's origin.
void paint(QPainter &painter, Kind kind, QSize size, double scale, const std::function<void(QPainter &)> &art);

// Forgets every drawn image (after the game face has changed, for example).
void clear();

} // namespace pictureCache
