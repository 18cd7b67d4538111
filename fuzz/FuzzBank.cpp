// The question bank: any bytes load without harm, rows are numbered in order, and
// a bank written and read again is the same bank. The same round trip is also
// checked for rows made up from the input, whenever no field holds ";" or a line
// break (the file format has no escaping for those).
#include "FuzzCheck.h"
#include "data/CodePage.h"
#include "data/QuestionBankFile.h"
#include "data/TextLines.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace {

bool isPlainField(const QString &field)
{
    return !field.contains(u';') && !field.contains(u'\r') && !field.contains(u'\n');
}

bool isPlainRow(const BankRow &row)
{
    return isPlainField(row.entry.verseText) && isPlainField(row.entry.book) && isPlainField(row.entry.chapter) &&
           isPlainField(row.entry.verse);
}

void checkRoundTrip(const BankRows &rows)
{
    const QString text = bankText(rows);
    const BankRows again = parseBank(text);
    FUZZ_CHECK(again == rows);
    FUZZ_CHECK(bankText(again) == text);
}

void checkFileBytes(const QByteArray &bytes)
{
    const QString text = codepage::decodeFile(bytes);
    const BankRows rows = parseBank(text);
    FUZZ_CHECK(rows.size() <= splitFileLines(text).size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        FUZZ_CHECK(rows[i].sequence == bankSequenceNumber(i));
        FUZZ_CHECK(isPlainRow(rows[i]));
    }
    checkRoundTrip(rows);
}

QString consumeField(FuzzedDataProvider &input)
{
    return QString::fromStdString(input.ConsumeRandomLengthString(64));
}

void checkMadeUpRows(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    BankRows rows;
    const int count = input.ConsumeIntegralInRange(0, 40);
    for (int i = 0; i < count && input.remaining_bytes() > 0; ++i) {
        BankRow row;
        row.sequence = bankSequenceNumber(i);
        row.entry = {consumeField(input), consumeField(input), consumeField(input), consumeField(input)};
        if (!isPlainRow(row))
            return;
        rows.append(row);
    }
    checkRoundTrip(rows);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    checkFileBytes(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    checkMadeUpRows(data, size);
    return 0;
}
