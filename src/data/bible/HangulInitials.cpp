/*
 * Maps typed jamo and precomposed syllables to the index, 0 to 18, of their initial consonant, so
 * both sides of an initials search compare as plain numbers.
 */
#include "data/bible/HangulInitials.h"

#include <array>

namespace hangulInitials {

namespace {
// The compatibility jamo of the 19 initials, in syllable order.
constexpr std::array<char16_t, 19> kCompatibilityJamo{0x3131, 0x3132, 0x3134, 0x3137, 0x3138, 0x3139, 0x3141,
                                                      0x3142, 0x3143, 0x3145, 0x3146, 0x3147, 0x3148, 0x3149,
                                                      0x314A, 0x314B, 0x314C, 0x314D, 0x314E};
constexpr char16_t kFirstLeadingJamo = 0x1100;
} // namespace

int initialOfTypedLetter(char16_t c)
{
    // Leading jamo from U+1100 come in the same order as the initials, so the offset is the index.
    if (c >= kFirstLeadingJamo && c < kFirstLeadingJamo + kCompatibilityJamo.size())
        return c - kFirstLeadingJamo;
    for (std::size_t i = 0; i < kCompatibilityJamo.size(); ++i) {
        if (kCompatibilityJamo[i] == c)
            return static_cast<int>(i);
    }
    return -1;
}

int initialOfSyllable(char16_t c)
{
    if (c < kFirstSyllable || c > kLastSyllable)
        return -1;
    // 하 is 0xD558, 10584 past 가, and 10584 / 588 gives 18, which is ㅎ.
    return (c - kFirstSyllable) / kSyllablesPerInitial;
}

} // namespace hangulInitials
