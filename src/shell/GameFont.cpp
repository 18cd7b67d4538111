#include "shell/GameFont.h"

#include "shell/ProgramFolder.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace gameFont {

namespace {
QString installedKoreanFace()
{
    const QStringList preferred{"LexiGulim", "NanumGothic", "Noto Sans CJK KR", "UnDotum"};
    const QStringList families = QFontDatabase::families(QFontDatabase::Korean);
    for (const QString &face : preferred) {
        if (families.contains(face))
            return face;
    }
    return families.isEmpty() ? QString() : families.first();
}
} // namespace

QString Load_Font()
{
    QString family;
    const int id = QFontDatabase::addApplicationFont(ProgramFolder::file("h2gtre.ttf"));
    if (id >= 0) {
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty())
            family = families.first();
    }
    const QString system = installedKoreanFace();
    // Without the file the platform substitutes another face, as it would for any
    // face it does not know; a Korean one keeps the Hangul readable.
    const QString game = family.isEmpty() ? system : family;
    if (!game.isEmpty())
        QFont::insertSubstitution(kGameFace, game);
    if (!system.isEmpty())
        QFont::insertSubstitution(kSystemFace, system);
    return family;
}

} // namespace gameFont
