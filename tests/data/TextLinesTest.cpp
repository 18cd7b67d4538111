/*
 * Table tests for splitFileLines and splitFields; each case turns the returned string views into a
 * QStringList so it can be compared.
 */
#include "data/TextLines.h"
#include "ScratchFolder.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {
// The views point into each case's text, which outlives the call, so they are copied before the
// comparison.
QStringList toList(const QList<QStringView> &views)
{
    QStringList list;
    for (QStringView v : views)
        list.append(v.toString());
    return list;
}
} // namespace

TEST(TextLines, LineEndsOfEveryKind)
{
    struct Case {
        const char *what;
        QString text;
        QStringList lines;
    };
    // CR, LF and CRLF each end a line, and CRLF counts as one end. A final terminator adds no
    // empty line, so "a\r\n\r\n" gives "a" and one empty line, while "" gives no lines at all.
    const Case cases[] = {
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"last line without terminator", "a\r\nb", {"a", "b"}},
        {"LF only, as edited on Linux", "a\nb\n", {"a", "b"}},
        {"lone CR", "a\rb\r", {"a", "b"}},
        {"mixed ends", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"CR CR LF is an empty line between", "a\r\r\nb", {"a", "", "b"}},
        {"LF CR is two line ends", "a\n\rb", {"a", "", "b"}},
        {"the written form: an empty line after the last", "a\r\n\r\n", {"a", ""}},
        {"only CR LF", "\r\n", {""}},
        {"empty text has no lines", "", {}},
        {"spaces are kept", "  a \r\n", {"  a "}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(toList(splitFileLines(c.text)), c.lines);
    }
}

TEST(TextLines, FieldsKeepEmptyPieces)
{
    struct Case {
        QString line;
        QStringList pieces;
    };
    // Every ";" splits, and empty pieces are kept, including the piece after a final ";". Spaces
    // are kept as they are, and an empty line gives no pieces rather than one empty piece.
    const Case cases[] = {
        {"하나님은 사랑이시라;요한일서;4;8;", {"하나님은 사랑이시라", "요한일서", "4", "8", ""}},
        {"a;b", {"a", "b"}},
        {"no separator", {"no separator"}},
        {"a;;b;", {"a", "", "b", ""}},
        {";", {"", ""}},
        {" ; ", {" ", " "}},
        {"", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        EXPECT_EQ(toList(splitFields(c.line)), c.pieces);
    }
}
