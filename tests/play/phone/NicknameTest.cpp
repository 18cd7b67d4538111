#include "play/phone/Nickname.h"

#include <gtest/gtest.h>

TEST(Nickname, CleanedToPlainTextOfSixteenCharacters)
{
    struct Case {
        const char *name;
        QString typed;
        QString shown;
    };
    const QList<Case> cases{
        {"kept as typed", u"철수"_qs, u"철수"_qs},
        {"ends trimmed, inner runs of space made one", u"  김 \t\n 철수 "_qs, u"김 철수"_qs},
        {"controls and format characters dropped",
         QString::fromUtf8("a\x01\x7f"
                           "b\u200Bc\u202Ed"),
         u"abcd"_qs},
        {"markup kept as text", u"<b>hi</b>"_qs, u"<b>hi</b>"_qs},
        {"cut at sixteen", u"가나다라마바사아자차카타파하가나다라"_qs, u"가나다라마바사아자차카타파하가나"_qs},
        {"a pair counts as one character and is never split", QString(15, u'x') + QString::fromUtf8("😀😀"),
         QString(15, u'x') + QString::fromUtf8("😀")},
        {"half a surrogate pair dropped", QString(QChar(0xD800)) + u"a"_qs, u"a"_qs},
        {"nothing visible", u" \u200B "_qs, QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(nickname::clean(c.typed), c.shown) << c.name;
}

TEST(Nickname, TakenNamesGetTheFirstFreeNumberWithinTheLimit)
{
    EXPECT_EQ(nickname::unique(u"철수"_qs, {}), u"철수"_qs);
    EXPECT_EQ(nickname::unique(u"철수"_qs, {u"철수"_qs}), u"철수2"_qs);
    EXPECT_EQ(nickname::unique(u"철수"_qs, {u"철수"_qs, u"철수2"_qs}), u"철수3"_qs);
    const QString full(16, u'a');
    EXPECT_EQ(nickname::unique(full, {full}), QString(15, u'a') + u"2"_qs);
}
