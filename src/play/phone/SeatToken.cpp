#include "play/phone/SeatToken.h"

QByteArray drawSeatToken(const std::function<quint32()> &random, const QHash<QByteArray, int> &taken, int &counted)
{
    const auto draw = [&random] {
        QByteArray bits;
        for (int i = 0; i < 4; ++i) {
            const quint32 word = random();
            bits.append(reinterpret_cast<const char *>(&word), sizeof word);
        }
        return bits.toHex();
    };
    // 128 random bits repeat only when the source does: after a few tries a count of
    // tokens drawn, unique by itself, makes it so.
    QByteArray token = draw();
    for (int tries = 1; tries < 8 && taken.contains(token); ++tries)
        token = draw();
    if (taken.contains(token))
        token += '-' + QByteArray::number(++counted);
    return token;
}
