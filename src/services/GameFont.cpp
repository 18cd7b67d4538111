#include "services/GameFont.h"

#include "data/AtomicFile.h"
#include "services/FontFamilyName.h"
#include "services/ProgramFolder.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>
#include <algorithm>

namespace gameFont {

namespace {
QString installedKoreanFace()
{
    const QStringList preferred{"LexiGulim", "NanumGothic", "Noto Sans CJK KR", "UnDotum", "Gulim", "Malgun Gothic"};
    const QStringList families = QFontDatabase::families(QFontDatabase::Korean);
    for (const QString &face : preferred) {
        if (families.contains(face))
            return face;
    }
    return families.isEmpty() ? QString() : families.first();
}

// A font whose family is not ours yet (a file not laid out by the build), renamed
// in memory; the file itself is left as it is.
int registerRenamedCopy(const QString &path)
{
    QByteArray bytes;
    if (!readWholeFile(path, bytes))
        return -1;
    // Renamed where it lies: the font is megabytes, and a second copy would make
    // the start slower and larger.
    const bool renamed = renameFontFamilyInPlace(bytes, kRegisteredFamily);
    int id = QFontDatabase::addApplicationFontFromData(bytes);
    // A font this cannot rename is still registered under its own family, as the file holds it.
    if (id < 0 && renamed && readWholeFile(path, bytes))
        id = QFontDatabase::addApplicationFontFromData(bytes);
    return id;
}

QString registerGameFont()
{
    const QString path = ProgramFolder::file("h2gtre.ttf");
    // The build lays the font out under our family already: registered from its
    // file, it is mapped by the font engine, never read whole into memory.
    int id = QFontDatabase::addApplicationFont(path);
    if (id >= 0 && QFontDatabase::applicationFontFamilies(id).value(0) != kRegisteredFamily) {
        QFontDatabase::removeApplicationFont(id);
        id = registerRenamedCopy(path);
    }
    return id < 0 ? QString() : QFontDatabase::applicationFontFamilies(id).value(0);
}

void substitute(const QString &face, const QStringList &families)
{
    QFont::removeSubstitutions(face);
    QStringList present;
    for (const QString &family : families) {
        if (!family.isEmpty())
            present.append(family);
    }
    if (!present.isEmpty())
        QFont::insertSubstitutions(face, present);
}
} // namespace

QString loadGameFont()
{
    const QString family = registerGameFont();
    const QString system = installedKoreanFace();
    // Without the file the platform substitutes another face, as it would for any
    // face it does not know; a Korean one keeps the Hangul readable.
    substitute(kGameFace, {family, system});
    substitute(kSystemFace, {system});
    return family;
}

void useSystemFaceForQtWindows()
{
    // The face name resolves whether or not the game font has been loaded yet.
    if (QFont::substitutes(kSystemFace).isEmpty())
        substitute(kSystemFace, {installedKoreanFace()});
    QFont font = QGuiApplication::font();
    font.setFamilies({kSystemFace});
    QGuiApplication::setFont(font);
}

QFont gameFaceOfHeight(double pixels)
{
    QFont font(kGameFace);
    font.setPixelSize(std::max(1, static_cast<int>(pixels)));
    return font;
}

} // namespace gameFont
