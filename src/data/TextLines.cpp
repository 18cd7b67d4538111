/*
 * Splits file text into lines and lines into ";" fields. It returns views into the caller's text,
 * not copies, so that text must outlive the results. FileLines keeps a cursor and the cached
 * positions of the next CR and LF. splitFileLines and the question-set readers call next until it
 * returns false.
 */
#include "data/TextLines.h"

#include <algorithm>

namespace {
qsizetype findFrom(QStringView text, char16_t c, qsizetype from)
{
    const qsizetype at = text.indexOf(QChar(c), from);
    // A missing terminator maps to the text size, so the min() in nextLineEnd picks the other
    // terminator or the end of the text.
    return at < 0 ? text.size() : at;
}
} // namespace

qsizetype FileLines::nextLineEnd()
{
    if (m_nextCr < m_pos)
        m_nextCr = findFrom(m_text, u'\r', m_pos);
    if (m_nextLf < m_pos)
        m_nextLf = findFrom(m_text, u'\n', m_pos);
    return std::min(m_nextCr, m_nextLf);
}

bool FileLines::next(QStringView &line)
{
    const qsizetype n = m_text.size();
    if (m_pos >= n)
        return false;
    const qsizetype end = nextLineEnd();
    line = m_text.sliced(m_pos, end - m_pos);
    // The cursor steps past the terminator. For CR LF the check below also skips the LF, so
    // "a\r\nb" yields "a" then "b", with no empty line between them.
    m_pos = end + 1;
    if (end < n && m_text[end] == u'\r' && m_pos < n && m_text[m_pos] == u'\n')
        ++m_pos;
    return true;
}

QList<QStringView> splitFileLines(QStringView text)
{
    QList<QStringView> lines;
    FileLines walker(text);
    QStringView line;
    while (walker.next(line))
        lines.append(line);
    return lines;
}

QList<QStringView> splitFields(QStringView line)
{
    QList<QStringView> pieces;
    if (line.isEmpty())
        return pieces;
    qsizetype start = 0;
    for (qsizetype at = line.indexOf(u';'); at >= 0; at = line.indexOf(u';', start)) {
        pieces.append(line.sliced(start, at - start));
        start = at + 1;
    }
    // The last piece is the text after the final separator, empty when the line ends with ";".
    pieces.append(line.sliced(start));
    return pieces;
}

qsizetype firstFields(QStringView line, QStringView *pieces, qsizetype count)
{
    // An empty line has zero fields, as in splitFields.
    if (line.isEmpty())
        return 0;
    qsizetype found = 0;
    qsizetype start = 0;
    while (found < count) {
        const qsizetype at = line.indexOf(u';', start);
        if (at < 0) {
            // The text after the final ";" becomes the last piece. For example, "a;b;" with count
            // 4 gives "a", "b", "" and returns 3.
            pieces[found++] = line.sliced(start);
            break;
        }
        pieces[found++] = line.sliced(start, at - start);
        start = at + 1;
    }
    return found;
}
