#include "data/LineMarks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// The marks as LineMarks hands them out, each overwritten with a zero once given, as
// the bank reader does with the separators it ends its cells at.
std::vector<qsizetype> sweptMarks(std::u16string text)
{
    std::vector<qsizetype> found;
    char16_t *begin = text.data();
    char16_t *end = begin + text.size();
    LineMarks marks(begin, end);
    for (const char16_t *mark = marks.next(); mark != end; mark = marks.next()) {
        found.push_back(mark - begin);
        begin[found.back()] = u'\0';
    }
    return found;
}

std::vector<qsizetype> plainMarks(const std::u16string &text)
{
    std::vector<qsizetype> found;
    for (qsizetype i = 0; i < qsizetype(text.size()); ++i) {
        if (text[i] == u';' || text[i] == u'\r' || text[i] == u'\n')
            found.push_back(i);
    }
    return found;
}
} // namespace

TEST(LineMarks, FindsEveryMarkInOrderWhereverItFallsInABlock)
{
    // Marks among characters that share a byte with them (a wrong width of comparison
    // would take those for marks), at every length around one, two and three blocks.
    const char16_t alphabet[] = {u'a',      u'가',     u';',      u'\r',     u'\n', u'\u013B',
                                 u'\u3B00', u'\u0D0A', u'\u0A00', u'\u0D00', u'\0', u':'};
    quint32 state = 12345;
    for (int length = 0; length <= 52; ++length) {
        for (int round = 0; round < 20; ++round) {
            std::u16string text;
            for (int i = 0; i < length; ++i) {
                state = state * 1103515245u + 12345u;
                text.push_back(alphabet[(state >> 16) % std::size(alphabet)]);
            }
            SCOPED_TRACE(testing::Message() << "length " << length << ", round " << round);
            EXPECT_EQ(sweptMarks(text), plainMarks(text));
        }
    }
}

TEST(LineMarks, FindsAMarkAtEachEndOfABlockAndNoneInATextWithout)
{
    const std::pair<std::u16string, std::vector<qsizetype>> cases[] = {
        {u"", {}},
        {u"가나다라마바사아자차카타파하가나다라", {}},
        {u";", {0}},
        {u"abcdefghijklmno;pqrstuvwxyzabcde\n", {15, 32}},
        {u"abcdefghijklmnop\rqrstuvwxyzabcde\n", {16, 32}},
        {u";;;;;;;;;;;;;;;;\r\n", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}},
    };
    for (const auto &[text, marks] : cases)
        EXPECT_EQ(sweptMarks(text), marks) << text.size() << " characters";
}
