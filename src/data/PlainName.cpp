/*
 * Makes names plain and counts and cuts them by grapheme clusters, using QTextBoundaryFinder.
 * clean drops whitespace runs and invisible characters, composes the result to NFC and cuts it
 * with left.
 */
#include "data/PlainName.h"

#include <QList>
#include <QTextBoundaryFinder>

namespace plainname {

namespace {

bool invisible(char32_t codePoint)
{
    const QChar::Category category = QChar::category(codePoint);
    // Control, format, unassigned and private-use characters show nothing or nothing fixed, so
    // clean drops them.
    return category == QChar::Other_Control || category == QChar::Other_Format ||
           category == QChar::Other_NotAssigned || category == QChar::Other_PrivateUse;
}

} // namespace

int length(const QString &text)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    // toNextBoundary gives -1 once the end is passed, so each boundary after the start is one
    // character: "e" with a combining accent counts 1, and an empty text counts 0.
    while (characters.toNextBoundary() > 0)
        ++count;
    return count;
}

QString left(const QString &text, int count)
{
    if (count <= 0)
        return {};
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    // The loop stops early when the text has fewer than count characters, and the whole text is
    // kept then.
    for (int i = 0; i < count; ++i) {
        const qsizetype next = characters.toNextBoundary();
        if (next < 0)
            break;
        end = next;
    }
    return text.left(end);
}

QString clean(const QString &typed, int maxLength)
{
    QString plain;
    bool space = false;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const QChar c = typed[i];
        if (c.isSpace()) {
            space = true;
            continue;
        }
        QString character(c);
        // A high surrogate followed by a low one is one code point and is kept as a pair.
        if (c.isHighSurrogate() && i + 1 < typed.size() && typed[i + 1].isLowSurrogate())
            character.append(typed[++i]);
        else if (c.isSurrogate())
            continue; // half a pair is no character
        if (invisible(character.toUcs4().front()))
            continue;
        // A space is added only between two kept characters, so "  a   b " gives "a b".
        if (space && !plain.isEmpty())
            plain.append(u' ');
        space = false;
        plain.append(character);
    }
    // Composed before cutting: a decomposed syllable is one character either way,
    // but only one form of each name may be stored.
    return left(plain.normalized(QString::NormalizationForm_C), maxLength).trimmed();
}

} // namespace plainname
