#include "data/CodePage.h"
#include "ScratchFolder.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

TEST(CodePage, UhcOnlySyllablesRoundTripByteForByte)
{
    // 똠 (8C 63), 햏 (C1 64) and 뷁 (94 EE) lie outside EUC-KR: only Unified Hangul
    // Code holds them; ICU's "CP949" and "EUC-KR" tables turn them into garbage.
    struct Case {
        QByteArray bytes;
        QString text;
    };
    const Case cases[] = {
        {QByteArray("\x8C\x63", 2), "똠"},
        {QByteArray("\xC1\x64", 2), "햏"},
        {QByteArray("\x94\xEE", 2), "뷁"},
        {QByteArray("\xB0\xA2\xC7\xCF", 4), "각하"},
        {QByteArray("\x8C\x63;\x94\xEE;1;2;\r\n", 12), "똠;뷁;1;2;\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(codepage::decode949(c.bytes), c.text);
        EXPECT_EQ(codepage::encode949(c.text), c.bytes);
        EXPECT_EQ(codepage::decodeFile(c.bytes), c.text);
    }
}

TEST(CodePage, FilesAreReadAsUtf8OnlyWhenTheyAreUtf8)
{
    const QString verse = "똠방각하;시편;23;1;";
    struct Case {
        const char *what;
        QByteArray bytes;
        QString text;
    };
    const Case cases[] = {
        {"code page 949", codepage::encode949(verse), verse},
        {"UTF-8 without byte-order mark", verse.toUtf8(), verse},
        {"UTF-8 with byte-order mark", "\xEF\xBB\xBF" + verse.toUtf8(), verse},
        {"byte-order mark alone", "\xEF\xBB\xBF", ""},
        {"plain ASCII", "a;b;1;2;", "a;b;1;2;"},
        {"UTF-8 cut off in the middle of a character is code page 949", QByteArray("\xEB\x98", 2),
         codepage::decode949(QByteArray("\xEB\x98", 2))},
        {"an overlong form is not UTF-8", QByteArray("\xC0\xAF", 2), codepage::decode949(QByteArray("\xC0\xAF", 2))},
        {"a surrogate is not UTF-8", QByteArray("\xED\xA0\x80", 3), codepage::decode949(QByteArray("\xED\xA0\x80", 3))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(codepage::decodeFile(c.bytes), c.text);
    }
}

TEST(CodePage, WhatCodePage949CannotHoldIsMarked)
{
    EXPECT_TRUE(codepage::canEncode(U'똠'));
    EXPECT_TRUE(codepage::canEncode(U'A'));
    EXPECT_FALSE(codepage::canEncode(U'😀'));
    EXPECT_FALSE(codepage::canEncode(0xD800));
    // Written anyway, the character becomes one substitute byte and the rest is kept.
    EXPECT_EQ(codepage::encode949(QString::fromUtf8("a😀똠")), QByteArray("a?\x8C\x63", 4));
}

TEST(CodePage, AStrayLeadByteBecomesAReplacementCharacterAndKeepsTheLineEnd)
{
    const QString bad(QChar::ReplacementCharacter);
    const std::pair<QByteArray, QString> cases[] = {
        {QByteArray("ab\xB0\r\ncd"), "ab" + bad + "\r\ncd"},
        {QByteArray("ab\xB0;x;\n"), "ab" + bad + ";x;\n"},
        {QByteArray("ab\xB0"), "ab" + bad},
        {QByteArray("\x8C\x63"), "똠"},
    };
    for (const auto &[bytes, text] : cases) {
        SCOPED_TRACE(bytes.toHex(' ').toStdString());
        EXPECT_EQ(codepage::decode949(bytes), text);
    }
}

// The whole table, read and written: every lead byte alone, before every byte and
// at the end, and every character of the Basic Multilingual Plane and a few beyond.
// The digests are those of the ICU table the Linux build uses; the Windows build,
// on the system's own conversion, must read and write every file the same.
TEST(CodePage, EveryByteSequenceAndCharacterIsConvertedAsOnEveryPlatform)
{
    QString decoded;
    for (int lead = 0x80; lead <= 0xFF; ++lead) {
        decoded += codepage::decode949(QByteArray(1, char(lead)));
        for (int trail = 0; trail <= 0xFF; ++trail) {
            const char bytes[] = {char(lead), char(trail), 'A'};
            decoded += codepage::decode949(QByteArray(bytes, 3));
        }
    }
    QByteArray encoded;
    const auto encodeOne = [&encoded](const QString &text, char32_t codePoint) {
        encoded += codepage::encode949(text);
        encoded += codepage::canEncode(codePoint) ? '+' : '-';
    };
    for (char32_t c = 0x80; c <= 0xFFFF; ++c)
        encodeOne(QString(QChar(char16_t(c))), c);
    for (const char32_t c : {U'😀', U'𠀀', U'\U0010FFFF'})
        encodeOne(QString::fromUcs4(&c, 1), c);

    const auto digest = [](const QByteArray &bytes) {
        return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(16).toStdString();
    };
    EXPECT_EQ(digest(QByteArray(reinterpret_cast<const char *>(decoded.utf16()), decoded.size() * 2)),
              "cf5064c9bcf8ef1a");
    EXPECT_EQ(digest(encoded), "7f712179864f0781");
}
