#include "BankFigures.h"

#include "BenchCheck.h"
#include "PairedRuns.h"
#include "Timing.h"
#include "data/CodePage.h"

#include <QFile>
#include <algorithm>
#include <string>
#include <unistd.h>

namespace {
constexpr double kReadBudget = 1.2;
constexpr int kReadRounds = 61;
constexpr double kWriteBudget = 1.5;

// Keeps results alive past the timed work, so that none of it is optimised away.
qsizetype g_sink = 0;

QString rowsNote(const BankFixture &bank)
{
    return QStringLiteral("%1 rows, %2 bytes in code page 949").arg(bank.rows().size()).arg(bank.bytes().size());
}

// The floor's write: the bytes once into the file, as lasting as ours (on disk
// before it returns), without a file beside it or a rename.
void writeOnce(const QString &path, const QByteArray &bytes, bool durable)
{
    QFile file(path);
    benchCheck(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the floor cannot open its file");
    benchCheck(file.write(bytes) == bytes.size() && file.flush(), "the floor cannot write its file");
    if (durable)
        benchCheck(::fsync(file.handle()) == 0, "the floor cannot sync its file");
}
} // namespace

double timedBankRead(const BankFixture &bank)
{
    BankRows rows;
    const double ms = timing::elapsedMs([&] { rows = loadBank(bank.bankPath()); });
    g_sink += rows.size();
    return ms;
}

FigureResult figureBankRead(const BenchOptions &options, const BankFixture &bank)
{
    benchCheck(loadBank(bank.bankPath()) == bank.rows(), "reading the bank does not give back its rows");
    // Each side is timed up to holding its result; freeing it afterwards is not reading.
    // A read takes some tens of milliseconds: many rounds cost little, and on a shared
    // machine their median holds still where fifteen do not.
    const int rounds = options.smoke ? options.rounds : std::max(options.rounds, kReadRounds);
    const PairedSamples samples = runPairedTimed(
        rounds, [&] { return timedBankRead(bank); },
        [&] {
            QString text;
            const double ms = timing::elapsedMs([&] {
                QByteArray bytes;
                benchCheck(readWholeFile(bank.bankPath(), bytes), "the floor cannot read the bank");
                text = codepage::decode949(bytes);
            });
            g_sink += text.size();
            return ms;
        });
    const double ratio = samples.oursMedian() / samples.floorMedian();
    FigureResult result{"1 read Bible.KVD into rows",
                        formatMs(samples.oursMedian()),
                        formatMs(samples.floorMedian()),
                        formatRatio(ratio),
                        "≤ 1.20× floor",
                        ratio <= kReadBudget,
                        {}};
    result.notes.push_back(rowsNote(bank).toStdString() + "; floor: read the file and decode it (windows-949); " +
                           std::to_string(rounds) + " rounds");
    return result;
}

FigureResult figureBankWrite(const BenchOptions &options, const BankFixture &bank)
{
    benchCheck(saveBank(bank.bankPath(), bank.rows()).ok, "saving the bank failed");
    QFile written(bank.bankPath());
    benchCheck(written.open(QIODevice::ReadOnly) && written.readAll() == bank.bytes(),
               "the saved bank is not the bank's bytes");

    const auto floor = [&](bool durable) {
        return [&bank, durable] { writeOnce(bank.floorPath(), codepage::encode949(bank.text()), durable); };
    };
    const PairedSamples samples = runPaired(
        options.rounds, [&] { benchCheck(saveBank(bank.bankPath(), bank.rows()).ok, "saving the bank failed"); },
        floor(true));
    const double ratio = samples.oursMedian() / samples.floorMedian();
    FigureResult result{"2 write Bible.KVD from rows",
                        formatMs(samples.oursMedian()),
                        formatMs(samples.floorMedian()),
                        formatRatio(ratio),
                        "≤ 1.50× floor",
                        ratio <= kWriteBudget,
                        {}};
    result.notes.push_back("floor: encode the same text and write the bytes once, synced to disk as ours is");

    // The same against a floor that leaves the bytes in the page cache: what the
    // sync to disk costs on this machine.
    const PairedSamples cached = runPaired(
        options.rounds, [&] { benchCheck(saveBank(bank.bankPath(), bank.rows()).ok, "saving the bank failed"); },
        floor(false));
    result.notes.push_back("against a floor without the sync: ours " + formatMs(cached.oursMedian()) + ", floor " +
                           formatMs(cached.floorMedian()) + ", " +
                           formatRatio(cached.oursMedian() / cached.floorMedian()));
    return result;
}
