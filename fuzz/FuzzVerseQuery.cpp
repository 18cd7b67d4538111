// The find box's query: anything typed parses without harm, and a query that says
// it narrows another finds only rows the other found, so that the list may search
// the last matches alone; the words it says are already matched need no second look.
#include "FuzzCheck.h"
#include "data/bible/KoreanBookNames.h"
#include "data/bible/VerseQuery.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

QString consumeText(FuzzedDataProvider &input, std::size_t most)
{
    return QString::fromUtf8(input.ConsumeRandomLengthString(most));
}

VerseEntry consumeRow(FuzzedDataProvider &input)
{
    VerseEntry row;
    row.verseText = consumeText(input, 80);
    const int book = input.ConsumeIntegralInRange(0, 67);
    row.book = input.ConsumeBool() ? koreanBookName(book) : koreanBookAbbreviation(book);
    row.chapter = input.ConsumeBool() ? QString::number(input.ConsumeIntegralInRange(-2, 200)) : consumeText(input, 8);
    row.verse = input.ConsumeBool() ? QString::number(input.ConsumeIntegralInRange(-2, 200)) : consumeText(input, 8);
    return row;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const QString typed = consumeText(input, 64);
    // Typing on: the broader query is a start of the narrower one, most of the time.
    const QString more = consumeText(input, 16);
    const QString broaderText = input.ConsumeBool() ? typed : consumeText(input, 64);
    const VerseQuery broader = VerseQuery::parse(broaderText);
    const VerseQuery query = VerseQuery::parse(typed + more);

    std::vector<VerseEntry> rows;
    while (input.remaining_bytes() > 0 && rows.size() < 16)
        rows.push_back(consumeRow(input));
    const bool narrows = query.narrows(broader);
    const std::size_t known = query.wordsAlreadyMatched(broader);
    FUZZ_CHECK(known == 0 || narrows);
    for (const VerseEntry &row : rows) {
        const bool found = query.matches(row);
        if (narrows && found)
            FUZZ_CHECK(broader.matches(row));
        if (narrows && broader.matches(row))
            FUZZ_CHECK(query.matchesFromWord(row, known) == found);
    }
    return 0;
}
