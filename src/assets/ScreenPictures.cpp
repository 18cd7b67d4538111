/*
 * Pairs each built-in picture with its cache kind, its natural size and its drawing function, and
 * sends every paint call through pictureCache::paint with those three. The kPictures table serves
 * two purposes: the named paint functions take entries from it by position, and writePictureFiles
 * renders each entry at scale 1 into a file. The two audience screens are built inline instead, so
 * they are never written to files. The game screens come from pictureArt::drawGameScreen, fed with
 * the verse screen's look or the name screen's look.
 */
#include "assets/ScreenPictures.h"

#include "assets/PictureArt.h"
#include "assets/PictureCache.h"
#include "assets/PictureFile.h"
#include "data/AtomicFile.h"
#include "geometry/ScreenLook.h"

#include <QDir>
#include <QImage>
#include <QPainter>

namespace pictures {

using pictureCache::Kind;

namespace {
// art is a plain function pointer, so each entry fits in the constexpr table and cannot carry
// state of its own.
struct Picture {
    Kind kind;
    QSize size;
    void (*art)(QPainter &);
};

void drawGameScreen(QPainter &p, const ScreenLook &look, bool operatorControls = true)
{
    // operatorControls false draws the audience version of the screen.
    pictureArt::drawGameScreen(p, *look.geometry, look.showAnswerCaption.toString(), operatorControls);
}

void drawVerseScreen(QPainter &p)
{
    drawGameScreen(p, verseScreenLook());
}

void drawNameScreen(QPainter &p)
{
    drawGameScreen(p, nameScreenLook());
}

void drawVerseAudienceScreen(QPainter &p)
{
    drawGameScreen(p, verseScreenLook(), false);
}

void drawNameAudienceScreen(QPainter &p)
{
    drawGameScreen(p, nameScreenLook(), false);
}

// The pictures the build writes into files.
constexpr Picture kPictures[] = {
    {Kind::Title, {640, 480}, pictureArt::drawTitle}, {Kind::VerseScreen, {1024, 768}, drawVerseScreen},
    {Kind::NameScreen, {1024, 768}, drawNameScreen},  {Kind::Score, {550, 500}, pictureArt::drawScore},
    {Kind::Panel, {640, 480}, pictureArt::drawPanel},
};

void paintPicture(const Picture &picture, QPainter &painter, double scale)
{
    pictureCache::paint(painter, picture.kind, picture.size, scale, picture.art);
}
} // namespace

void paintTitlePicture(QPainter &painter, double scale)
{
    // These indices depend on the order of kPictures: 0 Title, 1 Verse, 2 Name, 3 Score, 4 Panel.
    // Reordering the table changes which picture each function paints.
    paintPicture(kPictures[0], painter, scale);
}

void paintVerseScreenPicture(QPainter &painter, double scale)
{
    paintPicture(kPictures[1], painter, scale);
}

void paintNameScreenPicture(QPainter &painter, double scale)
{
    paintPicture(kPictures[2], painter, scale);
}

void paintVerseAudiencePicture(QPainter &painter, double scale)
{
    paintPicture({Kind::VerseAudienceScreen, {1024, 768}, drawVerseAudienceScreen}, painter, scale);
}

void paintNameAudiencePicture(QPainter &painter, double scale)
{
    paintPicture({Kind::NameAudienceScreen, {1024, 768}, drawNameAudienceScreen}, painter, scale);
}

void paintScorePicture(QPainter &painter, double scale)
{
    paintPicture(kPictures[3], painter, scale);
}

void paintPanelPicture(QPainter &painter, double scale)
{
    paintPicture(kPictures[4], painter, scale);
}

QString writePictureFiles(const QString &folder)
{
    for (const Picture &picture : kPictures) {
        // An empty result from encode counts as a failure, just like a failed write. The loop
        // stops at the first failure and returns that file's path, and the files written before it
        // stay in place.
        const QByteArray file = pictureFile::encode(pictureCache::render(picture.size, 1.0, picture.art));
        const QString path = QDir(folder).filePath(pictureCache::fileName(picture.kind));
        if (file.isEmpty() || !writeFileAtomically(path, file).ok)
            return path;
    }
    // An empty string means every file in the table was written.
    return {};
}

} // namespace pictures
