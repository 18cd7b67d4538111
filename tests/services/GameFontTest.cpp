#include "services/GameFont.h"
#include "TestFolder.h"
#include "services/FontFamilyName.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QRawFont>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {
// The heavy Korean gothic the build lays out in the program folder as "h2gtre.ttf",
// under the program's own family.
QByteArray laidOutFont()
{
    QFile file(QDir(QStringLiteral(KORVANEL_PROGRAM_DIR)).filePath("h2gtre.ttf"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The same font under its publisher's family, as an operator might drop it in.
QByteArray publishedFont()
{
    return renameFontFamily(laidOutFont(), "NanumGothic");
}

QFont fontFor(const QString &face, QFont::Weight weight)
{
    QFont font(face);
    font.setPixelSize(24);
    font.setWeight(weight);
    return font;
}

// The weight class the face was designed with (its OS/2 table).
int designedWeight(const QRawFont &face)
{
    const QByteArray os2 = face.fontTable("OS/2");
    return os2.size() < 6 ? -1 : qFromBigEndian<quint16>(os2.constData() + 4);
}

// ... of the face that draws the font.
int designedWeight(const QFont &font)
{
    return designedWeight(QRawFont::fromFont(font));
}
} // namespace

TEST(GameFont, TheGameFaceNameBringsUpTheHeavyFaceOfTheFontFile)
{
    const QByteArray font = publishedFont();
    ASSERT_FALSE(font.isEmpty()) << "build the program folder";
    // As the build lays it out (renamed already, registered from the file) and as
    // an operator might drop it in (renamed in memory).
    const std::pair<const char *, QByteArray> files[] = {{"laid out by the build", laidOutFont()},
                                                         {"as published", font}};
    for (const auto &[what, file] : files) {
        SCOPED_TRACE(what);
        TestFolder folder;
        folder.write("h2gtre.ttf", file);

        const QString family = gameFont::loadGameFont();
        EXPECT_EQ(family, gameFont::kRegisteredFamily);
        EXPECT_EQ(QFontInfo(QFont(gameFont::kGameFace)).family(), family);
        // The publisher's family may be installed in lighter weights too: the face
        // name must still bring up the file's extra-bold face, whatever weight a
        // window asks for.
        const int heavy = designedWeight(QRawFont(font, 24));
        for (QFont::Weight weight : {QFont::Normal, QFont::Bold}) {
            const QFont face = fontFor(gameFont::kGameFace, weight);
            EXPECT_EQ(QFontInfo(face).family(), family) << weight;
            EXPECT_EQ(designedWeight(face), heavy) << weight;
        }
        EXPECT_TRUE(QFontDatabase::writingSystems(family).contains(QFontDatabase::Korean));
        // The file stays as it was.
        EXPECT_EQ(folder.read("h2gtre.ttf"), file);
    }
}

// Debian's Korean faces, which the Linux build relies on: the publisher's family in
// lighter weights (which the game face must not bring up) and the Gulim-like face.
TEST(GameFont, TheSystemsKoreanFacesStandBesideTheGameFace)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Debian's fonts-nanum and fonts-lexi-gulim are Linux's; 굴림 comes with Windows";
#endif
    TestFolder folder;
    folder.write("h2gtre.ttf", publishedFont());
    gameFont::loadGameFont();
    EXPECT_LT(designedWeight(fontFor("NanumGothic", QFont::Normal)), designedWeight(QRawFont(publishedFont(), 24)))
        << "install fonts-nanum";
    EXPECT_EQ(QFontInfo(QFont(gameFont::kSystemFace)).family(), "LexiGulim") << "install fonts-lexi-gulim";
}

TEST(GameFont, AMissingFontFileStopsNothingAndAKoreanFaceStandsIn)
{
    TestFolder folder;
    EXPECT_TRUE(gameFont::loadGameFont().isEmpty());
#ifdef Q_OS_WIN
    // The game font an earlier test registered does not count.
    if (QFontDatabase::families(QFontDatabase::Korean) == QStringList{gameFont::kRegisteredFamily} ||
        QFontDatabase::families(QFontDatabase::Korean).isEmpty())
        GTEST_SKIP() << "no Korean face is installed to stand in: Windows brings 굴림, Wine brings none";
#endif
    const QString standIn = QFontInfo(QFont(gameFont::kGameFace)).family();
    EXPECT_NE(standIn, gameFont::kRegisteredFamily);
    EXPECT_TRUE(QFontDatabase::writingSystems(standIn).contains(QFontDatabase::Korean)) << standIn.toStdString();

    folder.write("h2gtre.ttf", "not a font");
    EXPECT_TRUE(gameFont::loadGameFont().isEmpty());
    EXPECT_EQ(QFontInfo(QFont(gameFont::kGameFace)).family(), standIn);
}

TEST(GameFont, OnlyFontsAreRenamed)
{
    EXPECT_TRUE(renameFontFamily("not a font", "X").isEmpty());
    EXPECT_TRUE(renameFontFamily(laidOutFont().left(40), "X").isEmpty());
    const QByteArray renamed = renameFontFamily(laidOutFont(), "Korvanel Test Face");
    ASSERT_FALSE(renamed.isEmpty());
    const QRawFont raw(renamed, 20);
    ASSERT_TRUE(raw.isValid());
    EXPECT_EQ(raw.familyName(), "Korvanel Test Face");
    EXPECT_TRUE(raw.supportsCharacter(U'똠'));
}

TEST(GameFont, RenamingInPlaceGivesTheSameFontAndLeavesARefusedOneAlone)
{
    const QByteArray font = laidOutFont();
    QByteArray inPlace = font;
    ASSERT_TRUE(renameFontFamilyInPlace(inPlace, "Korvanel Test Face"));
    EXPECT_EQ(inPlace, renameFontFamily(font, "Korvanel Test Face"));

    for (QByteArray refused : {QByteArray("not a font"), font.left(40)}) {
        const QByteArray before = refused;
        EXPECT_FALSE(renameFontFamilyInPlace(refused, "X"));
        EXPECT_EQ(refused, before);
    }
}

TEST(GameFont, QtsOwnWindowsDrawHangulInAFaceDarkEnoughToRead)
{
    const QFont before = QApplication::font();
    // The darkest pixel of a Korean question as a message box draws it, and the
    // designed weight of the face that draws its Hangul.
    const auto drawn = [] {
        QMessageBox box(QMessageBox::Question, "삭제", "이 구절을 성경 목록에서 지울까요",
                        QMessageBox::Yes | QMessageBox::No);
        box.show();
        auto *label = box.findChild<QLabel *>("qt_msgbox_label");
        const QImage image = label->grab().toImage();
        int darkest = 255;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                darkest = std::min(darkest, qGray(image.pixel(x, y)));
        }
        return std::pair{darkest, designedWeight(QRawFont::fromFont(label->font(), QFontDatabase::Korean))};
    };

    gameFont::useSystemFaceForQtWindows();
    const auto [darkest, weight] = drawn();
    QApplication::setFont(before);
    EXPECT_GE(weight, 400);
    // The weight is what made it grey: a light face draws thin strokes that the eye
    // mixes with the background. The colours stay black on the light window.
    EXPECT_LT(darkest, 64);
}
