#include "assets/ScreenPictures.h"

#include "assets/PictureArt.h"
#include "assets/PictureCache.h"
#include "geometry/ScreenGeometry.h"

#include <QPainter>

namespace pictures {

using pictureCache::Kind;

void paintTitlePicture(QPainter &painter, double scale)
{
    pictureCache::paint(painter, Kind::Title, {640, 480}, scale, pictureArt::drawTitle);
}

void paintVerseScreenPicture(QPainter &painter, double scale)
{
    pictureCache::paint(painter, Kind::VerseScreen, {1024, 768}, scale, [](QPainter &p) {
        pictureArt::drawGameScreen(p, verseScreenGeometry(), QStringLiteral("성경보기"));
    });
}

void paintNameScreenPicture(QPainter &painter, double scale)
{
    pictureCache::paint(painter, Kind::NameScreen, {1024, 768}, scale, [](QPainter &p) {
        pictureArt::drawGameScreen(p, nameScreenGeometry(), QStringLiteral("보기"));
    });
}

void paintScorePicture(QPainter &painter, double scale)
{
    pictureCache::paint(painter, Kind::Score, {550, 500}, scale, pictureArt::drawScore);
}

void paintPanelPicture(QPainter &painter, double scale)
{
    pictureCache::paint(painter, Kind::Panel, {640, 480}, scale, pictureArt::drawPanel);
}

} // namespace pictures
