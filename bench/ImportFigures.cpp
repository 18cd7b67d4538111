/*
 * Writes the bank's verses to a temporary Zefania XML file, then runs the import driver on it in a
 * separate process several times. Each run prints "key value" pairs on standard output, and the
 * figures are built from them. The memory figure divides the median peak above idle by the file's
 * size, and the notes add the median import time, the longest event-loop slice and the progress
 * count. Five more runs then ask the driver to cancel at fractions of that median time. Each of
 * those runs must add no rows once its cancel has answered.
 */
#include "ImportFigures.h"

#include "BenchCheck.h"
#include "BibleBank.h"
#include "ProcessRun.h"
#include "Timing.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <string>

namespace {
constexpr double kMemoryBudget = 3.0;
constexpr double kCancelBudgetMs = 200.0;

// The bank's verses as a Zefania file, as Bibles are found on the internet.
QByteArray zefaniaBible()
{
    // Only a change from the previous row opens a new element, so rows must come grouped by book
    // and then by chapter; a book met twice apart would be written as two books.
    const BankRows rows = bibleBank::rows();
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<XMLBIBLE biblename=\"bench\">\n";
    QString book;
    QString chapter;
    int number = 0;
    for (const BankRow &row : rows) {
        // A new book closes the chapter and book still open, except before the first book.
        // Clearing chapter makes the new book's first row always open a chapter, even when its
        // chapter number matches the last one.
        if (row.entry.book != book) {
            if (!book.isEmpty())
                xml += "</CHAPTER></BIBLEBOOK>\n";
            book = row.entry.book;
            chapter.clear();
            // Books are numbered 1, 2, 3 in the order they are met, not from any field of the row.
            xml += "<BIBLEBOOK bnumber=\"" + QByteArray::number(++number) + "\" bname=\"" + book.toUtf8() + "\">";
        }
        if (row.entry.chapter != chapter) {
            if (!chapter.isEmpty())
                xml += "</CHAPTER>";
            chapter = row.entry.chapter;
            xml += "\n<CHAPTER cnumber=\"" + chapter.toUtf8() + "\">";
        }
        xml += "\n<VERS vnumber=\"" + row.entry.verse.toUtf8() + "\">" + row.entry.verseText.toUtf8() + "</VERS>";
    }
    xml += "</CHAPTER></BIBLEBOOK>\n</XMLBIBLE>\n";
    return xml;
}

// Finds the last "key " in the output, so a value printed twice counts in its latest form. The
// number after the space is read with atof, which gives 0 for text that is not a number. For
// example, "rows 12\n" with key "rows" gives 12.
double valueOf(const std::string &output, const std::string &key)
{
    const std::size_t at = output.rfind(key + " ");
    benchCheck(at != std::string::npos, "the import driver did not tell " + key);
    return std::atof(output.c_str() + at + key.size() + 1);
}

// Returns the driver's standard output and fails the figure unless the driver exits with code 0.
std::string run(const std::vector<std::string> &arguments)
{
    const ProcessOutcome outcome = runProcess(KORVANEL_BENCH_IMPORT_DRIVER, arguments);
    benchCheck(outcome.exitCode == 0, "the import driver did not end well");
    return outcome.output;
}
} // namespace

std::vector<FigureResult> figureImport(const BenchOptions &options)
{
    // The temporary folder and its file are removed when dir leaves scope, after every driver run
    // below has read the file.
    QTemporaryDir dir;
    const QString path = dir.filePath("bible.xml");
    const QByteArray bytes = zefaniaBible();
    QFile file(path);
    benchCheck(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(), "cannot write the Bible file");
    file.close();
    const std::string pathArgument = path.toStdString();

    std::vector<double> above;
    std::vector<double> slices;
    std::vector<double> totals;
    double steps = 0;
    // Rounds are clamped to 1..5: options.rounds 0 gives 1, and 12 gives 5.
    const int rounds = std::max(1, std::min(options.rounds, 5));
    for (int round = 0; round < rounds; ++round) {
        const std::string output = run({pathArgument});
        benchCheck(valueOf(output, "rows") == double(bibleBank::kRowCount), "the import did not add every verse");
        // Memory per round is peak less idle, in kilobytes. progress-steps keeps only the last
        // round's value.
        above.push_back(valueOf(output, "peak-kb") - valueOf(output, "idle-kb"));
        slices.push_back(valueOf(output, "longest-slice-ms"));
        totals.push_back(valueOf(output, "total-ms"));
        steps = valueOf(output, "progress-steps");
    }
    const double fileKb = double(bytes.size()) / 1024.0;
    const double aboveKb = timing::median(above);
    // For example, 30000 KB above idle over a 10000 KB file gives 3.0, which just meets
    // kMemoryBudget.
    const double ratio = aboveKb / fileKb;
    FigureResult memory{"8 import a whole Bible: peak memory above idle",
                        formatMegabytes(aboveKb),
                        formatMegabytes(fileKb),
                        formatRatio(ratio),
                        "≤ 3.00× file",
                        ratio <= kMemoryBudget,
                        {}};
    memory.notes.push_back(std::to_string(bibleBank::kRowCount) +
                           " verses in Zefania XML; peak resident set (VmHWM) at the end less resident set once the "
                           "dialog is up; floor: the file's size");
    memory.notes.push_back("whole import " + formatMs(timing::median(totals)) + ", longest turn of the event loop " +
                           formatMs(timing::maximum(slices)) + ", " + std::to_string(int(steps)) +
                           " progress values shown");

    // 취소 at points along the reading and the import.
    std::vector<double> cancels;
    // Cancel points come from the median whole-import time, truncated to whole milliseconds. With
    // 2000 ms, the clicks are asked for at 100, 500, 1000, 1500 and 1800 ms.
    const double whole = timing::median(totals);
    for (double at : {0.05, 0.25, 0.5, 0.75, 0.9}) {
        const std::string output = run({pathArgument, "cancel", std::to_string(int(whole * at))});
        const double cancelMs = valueOf(output, "cancel-ms");
        // A run counts only when both its posted time and its answer time are non-negative. A
        // negative cancel-ms also exempts the run from the no-rows check below.
        if (valueOf(output, "cancel-posted-ms") >= 0 && cancelMs >= 0)
            cancels.push_back(cancelMs);
        benchCheck(valueOf(output, "rows") == 0 || cancelMs < 0, "a cancelled import added rows");
    }
    // At least one of the five runs must have had its cancel counted.
    benchCheck(!cancels.empty(), "no cancel came while the import ran");
    // The figure is the slowest cancel, not the median, set against 200 ms.
    const double worst = timing::maximum(cancels);
    FigureResult cancel{"8 import a whole Bible: 취소 answers",
                        formatMs(worst),
                        formatMs(kCancelBudgetMs),
                        formatRatio(worst / kCancelBudgetMs),
                        "≤ 200 ms",
                        worst <= kCancelBudgetMs,
                        {}};
    cancel.notes.push_back("the slowest of " + std::to_string(cancels.size()) +
                           " clicks at 5 to 90% of the import, from the click posted to the dialog stopped; "
                           "nothing added after any of them");
    return {memory, cancel};
}
