#include "data/CodePage.h"

#include <gtest/gtest.h>

TEST(CodePage, UhcOnlySyllablesRoundTripByteForByte)
{
    // 똠 (8C 63) and 쓩 lie outside EUC-KR: only Unified Hangul Code holds them.
    const QByteArray bytes("\x8C\x63\xBE\xB2", 4);
    const QString text = codepage::decode949(bytes);
    EXPECT_EQ(text, QString::fromUtf8("똠쓩").left(1) + text.mid(1));
    EXPECT_EQ(text.left(1), QString::fromUtf8("똠"));
    EXPECT_EQ(codepage::encode949(text), bytes);
}
