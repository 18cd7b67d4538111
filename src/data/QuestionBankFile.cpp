#include "data/QuestionBankFile.h"

#include "data/CodePage.h"
#include "data/LineMarks.h"
#include "data/QuestionSetFile.h"

#include <algorithm>

namespace {
// Texts that a whole bank uses over and over, made once and shared by every row
// that holds them, so that reading a bank allocates little more than its verse
// texts: the 10,000 sequence numbers, and the numbers 0 to 999 as chapter and
// verse cells hold them. Their characters live in one block that lasts as long as
// the program, and the strings only point into it, as string literals do: copying
// one then costs no reference count, which a bank of 31,102 rows would otherwise
// change three times a row.
template <int Count, int Digits> class SharedNumbers {
  public:
    SharedNumbers()
    {
        char16_t *next = m_digits;
        for (int n = 0; n < Count; ++n) {
            const QString digits = Digits > 0 ? QString::number(n).rightJustified(Digits, u'0') : QString::number(n);
            std::copy_n(digits.utf16(), digits.size(), next);
            m_texts[n] = QString::fromRawData(reinterpret_cast<const QChar *>(next), digits.size());
            next += digits.size() + 1; // the zero after it is left from the block's own
        }
    }
    const QString &operator[](qsizetype n) const { return m_texts[n]; }

  private:
    static constexpr int kWidest = Digits > 0 ? Digits : 3;
    char16_t m_digits[Count * (kWidest + 1)] = {};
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
bool onlySpaces(const char16_t *p, const char16_t *end)
{
    for (; p < end; ++p) {
        if (*p != u' ')
            return false;
    }
    return true;
}

// Pieces of the file text as strings that share the text's buffer instead of
// copying it out: a whole Bible then reads without an allocation a row, and the
// buffer goes when the last row holding a piece of it does. The character after a
// piece becomes its terminating zero, as every string's buffer ends in one; the
// piece's line has been read by then, so the separator is no longer needed. The
// buffer's count of references is raised once for all the pieces given, when they
// are no longer being made (before the rows are let go if reading throws), rather
// than once a piece.
class SharedPieces {
  public:
    // `text` must hold its buffer alone and outlive this.
    explicit SharedPieces(QString &text) : m_buffer(text.data_ptr().d_ptr()) {}
    SharedPieces(const SharedPieces &) = delete;
    SharedPieces &operator=(const SharedPieces &) = delete;
    ~SharedPieces()
    {
        if (m_given > 0)
            m_buffer->ref_.fetchAndAddRelaxed(m_given);
    }

    QString operator()(QStringView piece)
    {
        if (piece.isEmpty())
            return QString();
        auto *begin = const_cast<char16_t *>(piece.utf16());
        begin[piece.size()] = u'\0';
        ++m_given;
        return QString(QString::DataPointer(m_buffer, begin, piece.size()));
    }

  private:
    QTypedArrayData<char16_t> *m_buffer;
    int m_given = 0;
};

// A cell of a chapter or verse number shares the number made once; any other cell
// is its piece of the text.
QString cellText(SharedPieces &pieces, QStringView piece, bool number)
{
    if (const int value = number ? smallNumber(piece) : -1; value >= 0)
        return smallNumbers()[value];
    return pieces(piece);
}
} // namespace

BankRows parseBank(QString fileText)
{
    // The rows take pieces of the text's own buffer, which must be theirs alone.
    fileText.detach();
    // Growing the list moves its rows as plain bytes, so there is no sweep to count
    // the lines first.
    BankRows rows;
    SharedPieces pieces(fileText);
    const auto &sequences = sequenceNumbers();
    const auto *begin = reinterpret_cast<const char16_t *>(fileText.constData());
    const char16_t *end = begin + fileText.size();
    LineMarks marks(begin, end);
    // A line ends at CR or LF, or at the end of the text; an LF right after the CR
    // that ended a line ends nothing more.
    const char16_t *lineStart = begin;
    const char16_t *afterLineEndingCr = nullptr;
    const char16_t *cuts[4];
    qsizetype cutCount = 0;
    for (;;) {
        const char16_t *mark = marks.next();
        const char16_t c = mark < end ? *mark : u'\0';
        if (c == u';') {
            if (cutCount < 4)
                cuts[cutCount] = mark;
            ++cutCount;
            continue;
        }
        if (c == u'\n' && mark == afterLineEndingCr) {
            lineStart = mark + 1;
            continue;
        }
        if (cutCount > 0 || !onlySpaces(lineStart, mark)) {
            // The first four pieces between ";" are the cells; missing ones stay empty.
            BankRow &row = rows.emplaceBack();
            row.sequence = sequences[(rows.size() - 1) % 10000];
            QString *cells[4] = {&row.entry.verseText, &row.entry.book, &row.entry.chapter, &row.entry.verse};
            const char16_t *pieceStart = lineStart;
            for (qsizetype i = 0; i < 4; ++i) {
                const char16_t *pieceEnd = i < cutCount ? cuts[i] : mark;
                *cells[i] = cellText(pieces, QStringView(pieceStart, pieceEnd), i >= 2);
                if (i >= cutCount)
                    break;
                pieceStart = pieceEnd + 1;
            }
        }
        if (mark == end)
            break;
        if (c == u'\r')
            afterLineEndingCr = mark + 1;
        lineStart = mark + 1;
        cutCount = 0;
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
