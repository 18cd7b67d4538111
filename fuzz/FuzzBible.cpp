// The Bible readers: any bytes, offered to the reader the content picks and to each
// reader as if the file claimed its format, read without harm and within bounds.
// Reading a verse at a time gives the same Bible as reading it whole; progress
// rises from 0 to 1; a failed read keeps no verses; every book has a name and a
// number of the canon (0 for one the file names outside it); and every imported
// row fits the question files.
#include "FuzzCheck.h"
#include "data/CodePage.h"
#include "data/bible/BibleCsvReader.h"
#include "data/bible/BibleOsisReader.h"
#include "data/bible/BibleReader.h"
#include "data/bible/BibleSelection.h"
#include "data/bible/BibleXmlReader.h"

#include <QByteArray>
#include <QStringEncoder>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace {

using MakeReader = std::function<std::unique_ptr<BibleReader>()>;

bool fitsTheFiles(const QString &cell)
{
    if (cell.contains(u';') || cell.contains(u'\r') || cell.contains(u'\n'))
        return false;
    QStringEncoder encoder("windows-949");
    const QByteArray bytes = encoder.encode(cell);
    return !encoder.hasError() && codepage::decode949(bytes) == cell;
}

void checkBible(const BibleReader &reader)
{
    const BibleText &bible = reader.bible();
    if (!reader.error().isEmpty()) {
        FUZZ_CHECK(bible.verseCount() == 0);
        return;
    }
    FUZZ_CHECK(bible.verseCount() > 0);
    BibleSelection all;
    for (qsizetype i = 0; i < bible.books.size(); ++i) {
        const BibleBook &book = bible.books[i];
        FUZZ_CHECK(book.number >= 0 && book.number <= 66);
        FUZZ_CHECK(!book.name.trimmed().isEmpty());
        all.books.append(int(i));
    }
    BibleImportCursor cursor(bible, all);
    QList<VerseEntry> rows;
    while (!cursor.next(7, rows)) {
    }
    FUZZ_CHECK(rows.size() == bible.verseCount());
    FUZZ_CHECK(cursor.done() == cursor.total());
    for (const VerseEntry &row : rows) {
        FUZZ_CHECK(fitsTheFiles(row.verseText) && fitsTheFiles(row.book) && fitsTheFiles(row.chapter) &&
                   fitsTheFiles(row.verse));
    }
}

void checkReader(const MakeReader &make)
{
    std::unique_ptr<BibleReader> whole = make();
    whole->readAll();
    checkBible(*whole);

    std::unique_ptr<BibleReader> slices = make();
    double progress = 0;
    int steps = 0;
    bool done = false;
    while (!done) {
        done = slices->step(1);
        FUZZ_CHECK(++steps < 10'000'000);
        const double now = slices->progress();
        FUZZ_CHECK(now >= progress && now <= 1.0);
        progress = now;
    }
    FUZZ_CHECK(progress == 1.0);
    FUZZ_CHECK(slices->step(1));
    FUZZ_CHECK(slices->error() == whole->error());
    FUZZ_CHECK(slices->bible() == whole->bible());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QString error;
    if (BibleReader::forBytes(bytes, &error))
        checkReader([&] { return BibleReader::forBytes(bytes, nullptr); });
    else
        FUZZ_CHECK(!error.isEmpty());

    using Format = BibleReader::Format;
    checkReader([&] { return std::make_unique<BibleXmlReader>(bytes, Format::Zefania); });
    checkReader([&] { return std::make_unique<BibleXmlReader>(bytes, Format::OpenSong); });
    checkReader([&] { return std::make_unique<BibleOsisReader>(bytes); });
    checkReader([&] { return std::make_unique<BibleCsvReader>(bytes); });
    return 0;
}
