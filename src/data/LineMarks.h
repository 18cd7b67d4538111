#pragma once

#include <QtGlobal>

#include <bit>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Finds every ";", CR and LF of a text in order, in one sweep over it, sixteen
// characters at a time where the processor allows. A bank line holds some hundred
// characters and five or six marks, so one sweep costs far less than a search
// started again after each mark. Each block is looked at before the marks in it
// are handed out, so the caller may overwrite a mark once it has been given.
class LineMarks {
  public:
    LineMarks(const char16_t *begin, const char16_t *end) : m_next(begin), m_end(end) {}

    // The next mark, or the end of the text once there is none left.
    const char16_t *next()
    {
        while (m_bits == 0) {
            if (m_next == m_end)
                return m_end;
            loadBlock();
        }
        const char16_t *mark = m_block + std::countr_zero(m_bits);
        m_bits &= m_bits - 1;
        return mark;
    }

    static constexpr bool isMark(char16_t c) { return c == u';' || c == u'\r' || c == u'\n'; }

  private:
    static constexpr qsizetype kBlock = 16;

    void loadBlock()
    {
        m_block = m_next;
        const qsizetype left = m_end - m_block;
        if (left >= kBlock) {
            m_bits = blockBits(m_block);
            m_next = m_block + kBlock;
        } else {
            m_bits = plainBits(m_block, left);
            m_next = m_end;
        }
    }

    // Bit i is set when character i of the n from p is a mark.
    static quint32 plainBits(const char16_t *p, qsizetype n)
    {
        quint32 bits = 0;
        for (qsizetype i = 0; i < n; ++i)
            bits |= quint32(isMark(p[i])) << i;
        return bits;
    }

    static quint32 blockBits(const char16_t *p)
    {
#if defined(__SSE2__)
        const __m128i semicolon = _mm_set1_epi16(';');
        const __m128i cr = _mm_set1_epi16('\r');
        const __m128i lf = _mm_set1_epi16('\n');
        const auto marks = [&](const char16_t *at) {
            const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
            return _mm_or_si128(_mm_cmpeq_epi16(chars, semicolon),
                                _mm_or_si128(_mm_cmpeq_epi16(chars, cr), _mm_cmpeq_epi16(chars, lf)));
        };
        // Each 16-bit lane is all ones or all zeros, so packing keeps one byte a character.
        return quint32(_mm_movemask_epi8(_mm_packs_epi16(marks(p), marks(p + 8))));
#else
        return plainBits(p, kBlock);
#endif
    }

    const char16_t *m_block = nullptr; // the block that m_bits describes
    const char16_t *m_next;            // where the next block starts
    const char16_t *m_end;
    quint32 m_bits = 0; // marks of the block not handed out yet
};
