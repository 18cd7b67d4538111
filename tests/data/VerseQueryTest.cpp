#include "data/bible/VerseQuery.h"

#include <QList>
#include <gtest/gtest.h>

namespace {
using Kind = VerseQuery::Kind;

// A bank as rows hold it: books by full name or by abbreviation, a joined verse.
const QList<VerseEntry> kRows{
    {"태초에 하나님이 천지를 창조하시니라", "창세기", "1", "1"},                                    // 0
    {"땅이 혼돈하고 공허하며 흑암이 깊음 위에 있고", "창세기", "1", "2"},                           // 1
    {"하나님이 가라사대 빛이 있으라 하시매 빛이 있었고", "창세기", "1", "3"},                       // 2
    {"하나님이 그 빛을 보시니 좋았더라", "창세기", "1", "6"},                                       // 3
    {"천지와 만물이 다 이루니라", "창세기", "2", "1"},                                              // 4
    {"하나님이 세상을 이처럼 사랑하사 독생자를 주셨으니", "요한복음", "3", "16"},                   // 5
    {"하나님이 그 아들을 세상에 보내신 것은", "요", "3", "17"},                                     // 6
    {"사랑하지 아니하는 자는 하나님을 알지 못하나니 이는 하나님의 사랑이심이라", "요일", "4", "8"}, // 7
    {"그가 나를 푸른 풀밭에 누이시며 내 영혼을 소생시키시고", "시편", "23", "2-3"},                 // 8
    {"Jesus wept.", " 요한복음 ", "11", "35"},                                                      // 9
};

QList<int> matchedRows(const QString &typed)
{
    const VerseQuery query = VerseQuery::parse(typed);
    QList<int> rows;
    for (int i = 0; i < kRows.size(); ++i) {
        if (query.matches(kRows[i]))
            rows.append(i);
    }
    return rows;
}
} // namespace

TEST(VerseQuery, ReferencesAsKoreanUsersTypeThem)
{
    const struct {
        const char *typed;
        QList<int> rows;
    } cases[] = {
        {"요 3:16", {5}},
        {"요3:16", {5}},
        {"요한복음 3:16", {5}},
        {"요한복음 3장 16절", {5}},
        {"요한복음3장16절", {5}},
        {"  요   3 : 16 ", {5}},
        {"요 3 16", {5}},
        {"요 3", {5, 6}}, // a whole chapter, the book spelt either way in the rows
        {"요 3장", {5, 6}},
        {"요 3:", {5, 6}},       // on the way to a verse
        {"요한복음", {5, 6, 9}}, // a whole book by its full name
        {"요 11:35", {9}},       // the row's book cell has spaces round it
        {"창 1:1-5", {0, 1, 2}},
        {"창 1:2~6절", {1, 2, 3}},
        {"창세기 1장 3-6절", {2, 3}},
        {"창 1-2", {0, 1, 2, 3, 4}}, // chapters
        {"창 1:1-", {0}},
        {"요일 4:8", {7}},
        {"요한일서 4:8", {7}},
        {"요한1서 4:8", {7}},
        {"시 23:3", {8}}, // inside a joined verse
        {"시편 23:4", {}},
        {"시편 23편", {8}}, // a psalm as Korean Bibles count it
        {"시 23편 2절", {8}},
        {"시편 22-23편", {8}},
        {"계 1:1", {}}, // a book the bank does not hold
    };
    for (const auto &c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        EXPECT_EQ(VerseQuery::parse(typed).kind(), Kind::Reference) << c.typed;
        EXPECT_EQ(matchedRows(typed), c.rows) << c.typed;
    }
    const VerseQuery range = VerseQuery::parse(u"창 1:1-5");
    EXPECT_EQ(range.book(), 1);
    EXPECT_EQ(range.chapters(), (VerseQuery::Range{1, 1}));
    EXPECT_EQ(range.verses(), (VerseQuery::Range{1, 5}));
}

TEST(VerseQuery, EnglishBookNamesAndTheirUsualAbbreviations)
{
    const struct {
        const char *typed;
        int book;
        QList<int> rows;
    } cases[] = {
        {"John 3:16", 43, {5}},
        {"Jn 3:16", 43, {5}},
        {"jn3:16", 43, {5}},
        {"Jhn. 3:16", 43, {5}},
        {"JOHN 3", 43, {5, 6}},
        {"John", 43, {5, 6, 9}}, // a whole book by its full name
        {"John 11:35", 43, {9}},
        {"1 John 4:8", 62, {7}},
        {"1Jn 4:8", 62, {7}},
        {"Gen 1:1-5", 1, {0, 1, 2}},
        {"Genesis 1-2", 1, {0, 1, 2, 3, 4}},
        {"Ps 23:3", 19, {8}},
        {"Psalm 23", 19, {8}},
        {"1 Cor 13", 46, {}},
        {"1 Cor. 13:4", 46, {}},
        {"2Cor 5:17", 47, {}},
        {"Song of Songs 2:1", 22, {}},
        {"Rev 22:21", 66, {}},
    };
    for (const auto &c : cases) {
        const VerseQuery query = VerseQuery::parse(QString::fromUtf8(c.typed));
        EXPECT_EQ(query.kind(), Kind::Reference) << c.typed;
        EXPECT_EQ(query.book(), c.book) << c.typed;
        EXPECT_EQ(matchedRows(QString::fromUtf8(c.typed)), c.rows) << c.typed;
    }
    // A bank that holds English book names is found by Korean references too.
    EXPECT_TRUE(VerseQuery::parse(u"요 3:16").matches({"For God so loved the world", "John", "3", "16"}));
    // An abbreviation alone is a word, as in Korean.
    EXPECT_EQ(VerseQuery::parse(u"Jn").kind(), Kind::Words);
}

TEST(VerseQuery, ABookNameThatNamesNoBookSaysWhichBooksItCouldMean)
{
    const struct {
        const char *typed;
        QStringList books;
    } cases[] = {
        {"요한 3:16", {"요한복음", "요한일서", "요한이서", "요한삼서", "요한계시록"}},
        {"고린도 13", {"고린도전서", "고린도후서"}},
        {"요환 3:16",
         {"요엘", "요나", "요한복음", "요한일서", "요한이서", "요한삼서", "요한계시록"}}, // by its first letter
        {"가나 3:16", {}},
        {"Jo 3:16",
         {"여호수아 (Joshua)", "욥기 (Job)", "요엘 (Joel)", "요나 (Jonah)", "요한복음 (John)", "요한일서 (1 John)",
          "요한이서 (2 John)", "요한삼서 (3 John)"}},
        {"Corinthians 13", {"고린도전서 (1 Corinthians)", "고린도후서 (2 Corinthians)"}},
        {"Xyz 1:1", {}},
    };
    for (const auto &c : cases) {
        const VerseQuery query = VerseQuery::parse(QString::fromUtf8(c.typed));
        EXPECT_EQ(query.kind(), Kind::Nothing) << c.typed;
        EXPECT_TRUE(query.namesUnknownBook()) << c.typed;
        EXPECT_EQ(query.possibleBooks(), c.books) << c.typed;
    }
    // Queries that name a book, or none at all, have nothing to say about books.
    for (const char *typed : {"요 0:16", "창 1:5-1", "요한", "사랑 하나님", "John 3:16", ""}) {
        EXPECT_FALSE(VerseQuery::parse(QString::fromUtf8(typed)).namesUnknownBook()) << typed;
        EXPECT_TRUE(VerseQuery::parse(QString::fromUtf8(typed)).possibleBooks().isEmpty()) << typed;
    }
}

TEST(VerseQuery, WordsAndInitialConsonantsAllHaveToOccur)
{
    const struct {
        const char *typed;
        QList<int> rows;
    } cases[] = {
        {"사랑", {5, 7}},
        {"사랑 하나님", {5, 7}},
        {"하나님 사랑", {5, 7}}, // any order
        {"사랑 아들", {}},       // all must occur
        {"빛이", {2}},
        {"ㅎㄴㄴㅇ ㅅㄹ", {5, 7}},                   // 하나님이 … 사랑하사, 하나님의 사랑
        {"ㅎㄴㄴㅇ ㅅㄹㅇ", {7}},                    // 사랑이심이라
        {"ㅅㄹㅎㅅ", {5}},                           // 사랑하사
        {"하나님ㅇ 사ㄹㅇ", {7}},                    // consonants mixed with syllables
        {"ㅊㅈㄹ ㅊㅈ", {0}},                        // 천지를 창조
        {"ㅎㄴㄴㅇㅅㄹ", {7}},                       // across the space of 하나님의 사랑
        {"\u1112\u1102\u1102 \u1109\u1105", {5, 7}}, // typed as leading jamo
        {"ㅃ", {}},
        {"jesus", {9}}, // letters with a case match either case
        {"WEPT", {9}},
        {"창", {0}}, // a lone abbreviation is a word (창조)
        {"요 사랑", {}},
        {"3:16", {}},
    };
    for (const auto &c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        EXPECT_EQ(VerseQuery::parse(typed).kind(), Kind::Words) << c.typed;
        EXPECT_EQ(matchedRows(typed), c.rows) << c.typed;
    }
}

TEST(VerseQuery, AnythingElseMatchesNothingOrEverything)
{
    const struct {
        const char *typed;
        Kind kind;
        QList<int> rows;
    } cases[] = {
        {"", Kind::Everything, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"   ", Kind::Everything, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"가나 3:16", Kind::Nothing, {}}, // no such book
        {"요 0:16", Kind::Nothing, {}},
        {"요 3:0", Kind::Nothing, {}},
        {"창 0", Kind::Nothing, {}},
        {"창 1:5-1", Kind::Nothing, {}}, // backwards
        {"창 3-1", Kind::Nothing, {}},
        {"요 99999:1", Kind::Words, {}},
        {"요 3:16:2", Kind::Words, {}},
        {"@#$%", Kind::Words, {}},
        {"(", Kind::Words, {}},
        {"\\", Kind::Words, {}},
        {";", Kind::Words, {}},
    };
    for (const auto &c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        EXPECT_EQ(VerseQuery::parse(typed).kind(), c.kind) << c.typed;
        EXPECT_EQ(matchedRows(typed), c.rows) << c.typed;
    }
}

TEST(VerseQuery, AWordTypedOnNarrowsTheLastQuery)
{
    const struct {
        const char *broader;
        const char *typed;
        bool narrows;
        std::size_t wordsAlreadyMatched; // need not be looked for again
    } cases[] = {
        {"", "하", true, 0},
        {"하", "하나", true, 0},
        {"하나님", "하나님 ", true, 1},
        {"하나님 ", "하나님 사", true, 1},
        {"사랑 하", "사랑 하나", true, 1},
        {"ㅎ", "ㅎㄴ", true, 0},
        {"ㅎㄴ", "ㅎㄴ님", true, 0},
        {"하나", "하나ㄴ", false, 0}, // now across spaces too: not within the last matches
        {"하나님", "하나", false, 0}, // deleting widens
        {"하나", "하노", false, 0},
        {"요 3", "요 3:", false, 0}, // references are quick to match afresh
        {"요 3:1", "요 3:16", false, 0},
        {"사랑", "가나 3:1", true, 0}, // a query that matches nothing
    };
    for (const auto &c : cases) {
        const VerseQuery broader = VerseQuery::parse(QString::fromUtf8(c.broader));
        const VerseQuery query = VerseQuery::parse(QString::fromUtf8(c.typed));
        EXPECT_EQ(query.narrows(broader), c.narrows) << c.broader << " → " << c.typed;
        EXPECT_EQ(query.wordsAlreadyMatched(broader), c.wordsAlreadyMatched) << c.broader << " → " << c.typed;
    }
}
