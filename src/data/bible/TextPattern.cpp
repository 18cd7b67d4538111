/*
 * Finds one query word in a verse's text. The constructor decides once whether to ignore case and,
 * only when the word holds an initial consonant, builds one Letter per character: the letter
 * itself plus the syllables it stands for. occursIn uses a plain substring search without Letters;
 * with them it finds each place the first Letter fits and asks restMatchesAt whether the rest
 * follow.
 */
#include "data/bible/TextPattern.h"

#include "data/bible/HangulInitials.h"

#include <bit>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace hi = hangulInitials;

namespace {
// The first place from `at` on that holds a syllable of [first, first + span) or
// the letter `typed`; `size` when there is none.
qsizetype findFirstLetter(const char16_t *chars, qsizetype size, qsizetype at, char16_t first, char16_t span,
                          char16_t typed)
{
#if defined(__SSE2__)
    // Unsigned 16-bit "less than" as a signed one, both sides offset by 0x8000.
    const __m128i firsts = _mm_set1_epi16(static_cast<short>(first));
    const __m128i offset = _mm_set1_epi16(static_cast<short>(0x8000));
    const __m128i spans = _mm_set1_epi16(static_cast<short>(span ^ 0x8000));
    const __m128i letters = _mm_set1_epi16(static_cast<short>(typed));
    for (; at + 8 <= size; at += 8) {
        const __m128i eight = _mm_loadu_si128(reinterpret_cast<const __m128i *>(chars + at));
        // Subtracting first puts the range at 0, and flipping the top bit makes the signed compare
        // act as an unsigned one. With span 0, spans is -32768 as signed and nothing is below it,
        // so only the equality test can match.
        const __m128i inRange = _mm_cmplt_epi16(_mm_xor_si128(_mm_sub_epi16(eight, firsts), offset), spans);
        const auto found =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(inRange, _mm_cmpeq_epi16(eight, letters))));
        if (found != 0)
            return at + std::countr_zero(found) / 2;
    }
#endif
    // This handles the last fewer than eight characters, or all of them without SSE2. The char16_t
    // cast makes characters below first wrap round to large values.
    for (; at < size; ++at) {
        if (static_cast<char16_t>(chars[at] - first) < span || chars[at] == typed)
            return at;
    }
    return size;
}
} // namespace

TextPattern::TextPattern(QStringView word) : m_word(word.toString())
{
    bool initials = false;
    for (const QChar c : word) {
        initials = initials || hi::initialOfTypedLetter(c.unicode()) >= 0;
        // One letter that has a case makes the whole word case-insensitive.
        if (c.toCaseFolded() != c || c.toUpper() != c)
            m_case = Qt::CaseInsensitive;
    }
    if (!initials)
        return;
    for (const QChar c : word) {
        const int initial = hi::initialOfTypedLetter(c.unicode());
        // Typed letters are kept case-folded, so letterMatches need fold only the text's
        // character.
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
        // Spaces are skipped before every letter after the first, so initials can run across the
        // words of the text.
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
    // The eight-at-a-time search compares raw characters, so case folding needs the
    // character-by-character loop.
    if (m_case == Qt::CaseInsensitive) {
        for (qsizetype at = 0; at < size; ++at) {
            if (letterMatches(m_letters.front(), chars[at]) && restMatchesAt(chars, size, at + 1))
                return true;
        }
        return false;
    }
    // Every verse is looked through on the first keystrokes: the first letter is
    // sought eight characters at a time.
    const Letter &letter = m_letters.front();
    const auto span = static_cast<char16_t>(letter.endSyllable - letter.firstSyllable);
    for (qsizetype at = findFirstLetter(chars, size, 0, letter.firstSyllable, span, letter.typed); at < size;
         at = findFirstLetter(chars, size, at + 1, letter.firstSyllable, span, letter.typed)) {
        if (restMatchesAt(chars, size, at + 1))
            return true;
    }
    return false;
}
