#pragma once

// Initial consonants (초성), the usual Korean search shortcut: ㅎㄴㄴ finds 하나님.
namespace hangulInitials {

inline constexpr char16_t kFirstSyllable = 0xAC00; // 가
inline constexpr char16_t kLastSyllable = 0xD7A3;  // 힣
inline constexpr int kSyllablesPerInitial = 21 * 28;

// Which of the 19 initial consonants (ㄱ ㄲ ㄴ … ㅎ) a typed letter is, whether typed
// as a compatibility jamo (U+3131…) or as a leading jamo (U+1100…); -1 for any
// other character.
int initialOfTypedLetter(char16_t c);
// The initial consonant a syllable starts with, -1 for anything but a syllable.
int initialOfSyllable(char16_t c);

} // namespace hangulInitials
