// Encoding detection: a file is read as UTF-8 exactly when Qt's own strict UTF-8
// decoder accepts it and it holds a non-ASCII byte (or it starts with the
// byte-order mark); everything else is read as code page 949.
#include "FuzzCheck.h"
#include "data/CodePage.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

bool hasNonAscii(const QByteArray &bytes)
{
    return std::any_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));

    QStringDecoder strictUtf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString asUtf8 = strictUtf8.decode(bytes);
    const bool validUtf8 = !strictUtf8.hasError();
    FUZZ_CHECK(codepage::looksLikeUtf8(bytes) == (validUtf8 && hasNonAscii(bytes)));

    const QString text = codepage::decodeFile(bytes);
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        FUZZ_CHECK(text == QString::fromUtf8(bytes.mid(3)));
    } else if (codepage::looksLikeUtf8(bytes)) {
        FUZZ_CHECK(text == asUtf8);
        FUZZ_CHECK(text.toUtf8() == bytes);
    } else {
        FUZZ_CHECK(text == codepage::decode949(bytes));
    }

    // Whatever was read, the code page 949 writer and reader agree on every text it can hold.
    QStringEncoder encoder("windows-949");
    const QByteArray written = encoder.encode(text);
    if (!encoder.hasError())
        FUZZ_CHECK(codepage::decode949(written) == text);
    FUZZ_CHECK(codepage::encode949(text) == written);
    return 0;
}
