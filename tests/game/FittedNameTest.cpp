/*
 * Tests fittedName, which shortens a name to a pixel width and ends it with an ellipsis. The cases
 * use scripts and emoji in which one visible character spans several UTF-16 units. Each result
 * must fit the width and keep a non-empty start of the name, and that start must end on a grapheme
 * boundary, so no joined emoji, flag or accent is split. A second test covers the edges: a name
 * exactly as wide as the width, a width too small for any character, and an empty name.
 */
#include "game/FittedName.h"
#include "services/GameFont.h"

#include <QTextBoundaryFinder>
#include <gtest/gtest.h>

namespace {

const QString kEllipsis(QChar(0x2026));

// Whether `cut` ends between two whole characters of `name`.
bool atCharacterBoundary(const QString &name, qsizetype cut)
{
    // Grapheme boundaries lie between user-perceived characters, so a cut inside an emoji
    // sequence, a pair of regional indicators or a letter with its combining mark returns false.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, name);
    characters.setPosition(cut);
    return characters.isAtBoundary();
}

} // namespace

TEST(FittedName, KeepsWholeCharactersAndFitsTheWidth)
{
    const QFont font = gameFont::gameFaceOfHeight(24);
    const QFontMetricsF metrics(font);
    struct Case {
        const char *what;
        QString name;
        double width;
    };
    // A family emoji is several code points joined by zero-width joiners; a cut between them would
    // show a stray part.
    const QString family = QStringLiteral("👨‍👩‍👧‍👦");
    const QString accented = QStringLiteral("e\u0301"); // e and a combining acute accent
    const Case cases[] = {
        {"Hangul", QStringLiteral("다윗왕자님이최고야정말로"), 120},
        {"Latin with spaces", QStringLiteral("Daniel in the lions den"), 130},
        {"joined emoji", family + family + family + family + family + family, 200},
        {"skin tones and flags", QStringLiteral("👍🏽👍🏽👍🏽🇰🇷🇰🇷🇰🇷🇰🇷"), 120},
        {"combining marks", accented.repeated(30), 60},
        {"a format's markers", QStringLiteral("%1%2%3 <b>&amp;</b> %1%2%3"), 90},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case must be wider than its width, or the ellipsis checks below would not apply.
        ASSERT_GT(metrics.horizontalAdvance(c.name), c.width) << "the case must need a cut";
        const QString shown = fittedName(c.name, metrics, c.width);
        EXPECT_LE(metrics.horizontalAdvance(shown), c.width);
        ASSERT_TRUE(shown.endsWith(kEllipsis)) << shown.toStdString();
        // chopped(1) drops the single ellipsis character and leaves what is kept of the name.
        const QString kept = shown.chopped(1);
        EXPECT_FALSE(kept.isEmpty()) << "the width holds a character or more";
        EXPECT_TRUE(c.name.startsWith(kept)) << shown.toStdString();
        // kept.size() counts UTF-16 units, the same unit that QTextBoundaryFinder positions use.
        EXPECT_TRUE(atCharacterBoundary(c.name, kept.size())) << shown.toStdString();
    }
}

TEST(FittedName, AWholeNameStaysWholeAndNoRoomLeavesTheEllipsis)
{
    const QFontMetricsF metrics(gameFont::gameFaceOfHeight(24));
    const QString name = QStringLiteral("한나 %1");
    // The width equals the name's advance exactly, so a name that just fits stays uncut.
    EXPECT_EQ(fittedName(name, metrics, metrics.horizontalAdvance(name)), name);
    // At width 1 not even one character fits, and the result is the ellipsis alone rather than an
    // empty string.
    EXPECT_EQ(fittedName(name, metrics, 1), kEllipsis);
    EXPECT_EQ(fittedName(QString(), metrics, 0), QString());
}
