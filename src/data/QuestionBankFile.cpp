#include "data/QuestionBankFile.h"

#include "data/CodePage.h"
#include "data/QuestionSetFile.h"

#include <bit>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
// Texts that a whole bank uses over and over, made once and shared by every row
// that holds them, so that reading a bank allocates little more than its verse
// texts: the 10,000 sequence numbers, and the numbers 0 to 999 as chapter and
// verse cells hold them.
template <int Count, int Digits> class SharedNumbers {
  public:
    SharedNumbers()
    {
        for (int n = 0; n < Count; ++n)
            m_texts[n] = Digits > 0 ? QString::number(n).rightJustified(Digits, u'0') : QString::number(n);
    }
    const QString &operator[](qsizetype n) const { return m_texts[n]; }

  private:
    QString m_texts[Count];
};

const SharedNumbers<10000, 4> &sequenceNumbers()
{
    static const SharedNumbers<10000, 4> numbers;
    return numbers;
}

const SharedNumbers<1000, 0> &smallNumbers()
{
    static const SharedNumbers<1000, 0> numbers;
    return numbers;
}

// A cell of one to three digits without a leading zero, as chapters and verses are
// written; -1 for any other text.
int smallNumber(QStringView cell)
{
    const qsizetype n = cell.size();
    if (n == 0 || n > 3 || (n > 1 && cell[0] == u'0'))
        return -1;
    int value = 0;
    for (QChar c : cell) {
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}
} // namespace

QString bankSequenceNumber(qsizetype n)
{
    // The last four digits of 10000 + n are those of n.
    return sequenceNumbers()[n % 10000];
}

namespace {
// One line of the file as the bank reads it: its first four pieces between ";",
// found in the same sweep that finds the line's end.
struct BankLine {
    QStringView pieces[4];
    qsizetype found = 0;
    bool blank = true; // nothing but spaces
};

// The first ";", CR or LF from `p` on, or `end`. Eight characters at a time where
// the processor allows: a verse runs some hundred characters between two of them.
const QChar *nextMark(const QChar *p, const QChar *end)
{
#if defined(__SSE2__)
    const __m128i semicolon = _mm_set1_epi16(';');
    const __m128i cr = _mm_set1_epi16('\r');
    const __m128i lf = _mm_set1_epi16('\n');
    for (; end - p >= 8; p += 8) {
        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        const __m128i marks = _mm_or_si128(_mm_cmpeq_epi16(chars, semicolon),
                                           _mm_or_si128(_mm_cmpeq_epi16(chars, cr), _mm_cmpeq_epi16(chars, lf)));
        if (const int bits = _mm_movemask_epi8(marks))
            return p + std::countr_zero(static_cast<unsigned>(bits)) / 2;
    }
#endif
    for (; p < end; ++p) {
        const char16_t c = p->unicode();
        if (c == u';' || c == u'\r' || c == u'\n')
            return p;
    }
    return end;
}

bool onlySpaces(const QChar *p, const QChar *end)
{
    for (; p < end; ++p) {
        if (p->unicode() != u' ')
            return false;
    }
    return true;
}

// Reads the line starting at `p` and returns where the next one starts. A line ends
// at CR (with an LF right after it) or at a lone LF, or at the end of the text.
const QChar *readLine(const QChar *p, const QChar *end, BankLine &line)
{
    const QChar *start = p;
    const QChar *cuts[4];
    int cutCount = 0;
    bool hasCut = false;
    for (p = nextMark(p, end); p < end && p->unicode() == u';'; p = nextMark(p + 1, end)) {
        hasCut = true;
        if (cutCount < 4)
            cuts[cutCount++] = p;
    }
    line.blank = !hasCut && onlySpaces(start, p);
    line.found = 0;
    if (!line.blank) {
        const QChar *pieceStart = start;
        for (int i = 0; i < 4; ++i) {
            const QChar *pieceEnd = i < cutCount ? cuts[i] : p;
            line.pieces[i] = QStringView(pieceStart, pieceEnd);
            line.found = i + 1;
            if (i >= cutCount)
                break;
            pieceStart = pieceEnd + 1;
        }
    }
    if (p < end)
        p += (p->unicode() == u'\r' && p + 1 < end && p[1].unicode() == u'\n') ? 2 : 1;
    return p;
}

// A piece of the file text as a string that shares the text's buffer instead of
// copying it out: a whole Bible then reads without an allocation a row, and the
// buffer goes when the last row holding a piece of it does. The character
// after the piece becomes its terminating zero, as every string's buffer ends in one;
// the piece's line has been read by then, so the separator is no longer needed.
QString sharedPiece(const QString &text, QStringView piece)
{
    if (piece.isEmpty())
        return piece.toString();
    auto *begin = const_cast<char16_t *>(piece.utf16());
    begin[piece.size()] = u'\0';
    QString::DataPointer data = text.data_ptr(); // holds a reference to the buffer
    data.ptr = begin;
    data.size = piece.size();
    return QString(std::move(data));
}

// A cell of a chapter or verse number shares the number made once; any other cell
// is its piece of the text.
QString cellText(const QString &text, QStringView piece, bool number)
{
    if (const int value = number ? smallNumber(piece) : -1; value >= 0)
        return smallNumbers()[value];
    return sharedPiece(text, piece);
}
} // namespace

BankRows parseBank(QString fileText)
{
    // The rows take pieces of the text's own buffer, which must be theirs alone.
    fileText.detach();
    // Growing the list moves its rows as plain bytes, so there is no sweep to count
    // the lines first.
    BankRows rows;
    const auto &sequences = sequenceNumbers();
    const QChar *p = fileText.constData();
    const QChar *end = p + fileText.size();
    BankLine line;
    qsizetype n = 0;
    while (p < end) {
        p = readLine(p, end, line);
        if (line.blank)
            continue;
        // Missing pieces leave their cells empty.
        QString cells[4];
        for (qsizetype i = 0; i < line.found; ++i)
            cells[i] = cellText(fileText, line.pieces[i], i >= 2);
        rows.append(BankRow{sequences[n % 10000], VerseEntry{std::move(cells[0]), std::move(cells[1]),
                                                             std::move(cells[2]), std::move(cells[3])}});
        ++n;
    }
    return rows;
}

BankRows parseBank(QStringView fileText)
{
    return parseBank(fileText.toString());
}

QString bankText(const BankRows &rows)
{
    QString text;
    qsizetype size = 2;
    for (const BankRow &row : rows)
        size +=
            row.entry.verseText.size() + row.entry.book.size() + row.entry.chapter.size() + row.entry.verse.size() + 6;
    text.reserve(size);
    for (const BankRow &row : rows)
        appendVerseLine(text, row.entry);
    text += QStringLiteral("\r\n");
    return text;
}

BankRows loadBank(const QString &path)
{
    QByteArray bytes;
    if (!readWholeFile(path, bytes))
        return {};
    return parseBank(codepage::decodeFile(bytes));
}

WriteResult saveBank(const QString &path, const BankRows &rows)
{
    return writeFileAtomically(path, codepage::encode949(bankText(rows)));
}
