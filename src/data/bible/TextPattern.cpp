#include "data/bible/TextPattern.h"

#include "data/bible/HangulInitials.h"

namespace hi = hangulInitials;

TextPattern::TextPattern(QStringView word) : m_word(word.toString())
{
    bool initials = false;
    for (const QChar c : word) {
        initials = initials || hi::initialOfTypedLetter(c.unicode()) >= 0;
        if (c.toCaseFolded() != c || c.toUpper() != c)
            m_case = Qt::CaseInsensitive;
    }
    if (!initials)
        return;
    for (const QChar c : word) {
        const int initial = hi::initialOfTypedLetter(c.unicode());
        const char16_t typed = m_case == Qt::CaseInsensitive ? c.toCaseFolded().unicode() : c.unicode();
        if (initial < 0) {
            m_letters.push_back({typed, 0, 0});
        } else {
            const auto first = static_cast<char16_t>(hi::kFirstSyllable + initial * hi::kSyllablesPerInitial);
            m_letters.push_back({typed, first, static_cast<char16_t>(first + hi::kSyllablesPerInitial)});
        }
    }
}

bool TextPattern::letterMatches(const Letter &letter, char16_t c) const
{
    if (static_cast<char16_t>(c - letter.firstSyllable) < letter.endSyllable - letter.firstSyllable)
        return true;
    if (m_case == Qt::CaseInsensitive)
        c = QChar(c).toCaseFolded().unicode();
    return c == letter.typed;
}

bool TextPattern::restMatchesAt(const char16_t *text, qsizetype size, qsizetype at) const
{
    for (std::size_t i = 1; i < m_letters.size(); ++i) {
        while (at < size && text[at] == u' ')
            ++at;
        if (at >= size || !letterMatches(m_letters[i], text[at]))
            return false;
        ++at;
    }
    return true;
}

bool TextPattern::occursIn(QStringView text) const
{
    if (m_letters.empty())
        return text.contains(m_word, m_case);
    const char16_t *chars = text.utf16();
    const qsizetype size = text.size();
    const Letter &first = m_letters.front();
    for (qsizetype at = 0; at < size; ++at) {
        if (letterMatches(first, chars[at]) && restMatchesAt(chars, size, at + 1))
            return true;
    }
    return false;
}
