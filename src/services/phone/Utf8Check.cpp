/*
 * Checks strict UTF-8 in one forward pass. Each lead byte sets how many continuation bytes follow
 * and the allowed range of the first of them; the first bad byte ends the check with false.
 */
#include "services/phone/Utf8Check.h"

bool isValidUtf8(QByteArrayView bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    while (i < size) {
        const unsigned char lead = p[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // Leads 0x80 to 0xC1 and 0xF5 to 0xFF fall to the last branch and fail: 0xC0 and 0xC1
        // could only start overlong two-byte forms. For example, E0 9F BF would spell U+07FF in
        // three bytes and fails the 0xA0 low bound.
        int extra = 0;
        // The allowed range of the second byte narrows for the leads where overlong
        // forms, surrogates or values past U+10FFFF would otherwise slip through.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        // Counts the lead too. For example, a lone C3 at the end leaves size - i = 1, which is not
        // more than extra = 1, so it fails.
        if (size - i <= extra)
            return false;
        if (p[i + 1] < low || p[i + 1] > high)
            return false;
        for (int k = 2; k <= extra; ++k) {
            if (p[i + k] < 0x80 || p[i + k] > 0xBF)
                return false;
        }
        i += extra + 1;
    }
    return true;
}
