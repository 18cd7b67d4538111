/*
 * Measures the question editor's find box against a plain substring scan, for five queries typed
 * one character at a time into a single open editor. Each round times every keystroke's filtering
 * in CPU time and checks the list against a fresh count of matching rows. A query passes when both
 * the mean keystroke and the worst keystroke, compared by median, stay within 1.5× of the scan.
 */
#include "FindFigures.h"

#include "BenchCheck.h"
#include "BibleBank.h"
#include "OpenEditor.h"
#include "PaintRecorder.h"
#include "PairedRuns.h"
#include "Timing.h"
#include "data/QuizGlobals.h"
#include "data/bible/VerseQuery.h"
#include "editor/BankListModel.h"
#include "editor/QuestionEditor.h"

#include <QApplication>
#include <QLineEdit>
#include <QTreeView>
#include <algorithm>
#include <memory>

namespace {
constexpr double kBudgetRatio = 1.5;

// One query: its label, the full text to type, the kind it must parse as, and whether it must find
// any rows.
struct FindQuery {
    const char *kind;
    QString typed;
    VerseQuery::Kind parsedAs;
    bool findsRows;
};

// What the box holds after each keystroke: a character at a time, as an input
// method commits syllables (or single consonants).
QStringList keystrokes(const QString &typed)
{
    // "ㅋㅋ" gives "ㅋ" and then "ㅋㅋ".
    QStringList prefixes;
    for (qsizetype length = 1; length <= typed.size(); ++length)
        prefixes.append(typed.left(length));
    return prefixes;
}

// The floor's work: counts the rows whose verse text contains the needle as a substring, with no
// parsing.
qsizetype plainScan(const BankRows &rows, const QString &needle)
{
    qsizetype found = 0;
    for (const BankRow &row : rows)
        found += row.entry.verseText.contains(needle) ? 1 : 0;
    return found;
}

// Counts the rows matching a fresh parse of the whole text; the editor's final list must equal
// this count.
qsizetype freshCount(const BankRows &rows, const QString &typed)
{
    const VerseQuery query = VerseQuery::parse(typed);
    return std::count_if(rows.begin(), rows.end(), [&](const BankRow &row) { return query.matches(row.entry); });
}

FigureResult measure(const BenchOptions &options, const BankFixture &bank, QuestionEditor &editor,
                     const FindQuery &query)
{
    QLineEdit *box = editor.findBox();
    QAbstractItemModel *list = editor.bankList()->model();
    const QStringList keys = keystrokes(query.typed);
    const std::size_t keyCount = static_cast<std::size_t>(keys.size());
    // Per keystroke, the samples of every timed round; the first call of each side
    // is the warm-up round and is left out.
    std::vector<std::vector<double>> oursByKey(keyCount);
    std::vector<std::vector<double>> floorByKey(keyCount);
    std::vector<double> repaints;
    int oursCalls = 0;
    int floorCalls = 0;

    const PairedSamples samples = runPairedTimed(
        options.rounds,
        [&] {
            // Each round starts from an empty box with its list repainted outside the timing,
            // since all rounds and queries share one editor.
            box->clear();
            paintPending(&editor);
            double total = 0;
            for (std::size_t k = 0; k < keyCount; ++k) {
                // Only setting the text, and so the filtering, is timed here; the repaint it
                // causes is timed separately and kept out of the result.
                const double ms = timing::cpuElapsedMs([&] { box->setText(keys[static_cast<qsizetype>(k)]); });
                repaints.push_back(timing::cpuElapsedMs([&] { paintPending(&editor); }));
                // Per-key samples skip the warm-up call, but the round's mean is still returned
                // either way.
                if (oursCalls > 0)
                    oursByKey[k].push_back(ms);
                total += ms;
            }
            benchCheck(list->rowCount() == freshCount(bank.rows(), query.typed),
                       "the find box found other rows than a fresh look through the bank");
            ++oursCalls;
            // The round's figure is the mean time per keystroke.
            return total / static_cast<double>(keyCount);
        },
        [&] {
            double total = 0;
            qsizetype found = 0;
            for (std::size_t k = 0; k < keyCount; ++k) {
                const double ms =
                    timing::cpuElapsedMs([&] { found += plainScan(bank.rows(), keys[static_cast<qsizetype>(k)]); });
                if (floorCalls > 0)
                    floorByKey[k].push_back(ms);
                total += ms;
            }
            benchCheck(found >= 0, "the plain scan did not run");
            ++floorCalls;
            return total / static_cast<double>(keyCount);
        });

    // Parsing is checked once on the whole text; the row check uses the list as the last round
    // left it.
    benchCheck(VerseQuery::parse(query.typed).kind() == query.parsedAs, "a query was read as another kind");
    benchCheck(query.findsRows == (list->rowCount() > 0), "the query found rows it should not, or none");

    double worstRatio = 0;
    std::string worstKey;
    double slowest = 0;
    for (std::size_t k = 0; k < keyCount; ++k) {
        // Compares each keystroke median against median: ours at 0.6 ms over a 0.4 ms scan gives
        // 1.5, which is still within budget.
        const double ratio = timing::median(oursByKey[k]) / timing::median(floorByKey[k]);
        slowest = std::max(slowest, timing::maximum(oursByKey[k]));
        if (ratio > worstRatio) {
            worstRatio = ratio;
            worstKey = keys[static_cast<qsizetype>(k)].toStdString();
        }
    }
    const double ours = samples.oursMedian();
    const double floor = samples.floorMedian();
    FigureResult result{std::string("7 find ") + query.kind + " \"" + query.typed.toStdString() + "\", per key",
                        formatMs(ours),
                        formatMs(floor) + " (scan)",
                        formatRatio(ours / floor),
                        "≤ 1.50×, each key too",
                        ours / floor <= kBudgetRatio && worstRatio <= kBudgetRatio,
                        {}};
    result.notes.push_back(std::to_string(keyCount) + " keystrokes, CPU time of each (the filter and the list's " +
                           "own handling of it, not its repaint); finds " + std::to_string(list->rowCount()) +
                           " rows; slowest keystroke " + formatMs(slowest));
    result.notes.push_back("worst keystroke against its scan: \"" + worstKey + "\" " + formatRatio(worstRatio) +
                           "; the list's repaint after a keystroke: median " + formatMs(timing::median(repaints)) +
                           ", slowest " + formatMs(timing::maximum(repaints)));
    return result;
}
} // namespace

std::vector<FigureResult> figureFind(const BenchOptions &options, const BankFixture &bank)
{
    QuizGlobals globals;
    std::unique_ptr<QuestionEditor> editor = openEditor(globals);
    benchCheck(editor->bankModel()->rowCount() == bibleBank::kRowCount, "the editor lists the wrong rows");

    // The queries run in order on the same editor; every round clears the box first, so one
    // query's text never carries into the next.
    const FindQuery queries[] = {
        {"reference", QStringLiteral("요한복음 3:16"), VerseQuery::Kind::Reference, true},
        {"words", QStringLiteral("하나님이 사랑하사"), VerseQuery::Kind::Words, true},
        {"initials", QStringLiteral("ㅎㄴㄴㅇ ㅅㄹㅎㅅ"), VerseQuery::Kind::Words, true},
        // The slowest first keystroke: a consonant no syllable of the bank starts
        // with, so every verse is looked through to its end.
        {"initials", QStringLiteral("ㅋㅋ"), VerseQuery::Kind::Words, false},
        {"no book", QStringLiteral("가나 3:16"), VerseQuery::Kind::Nothing, false},
    };
    std::vector<FigureResult> results;
    for (const FindQuery &query : queries)
        results.push_back(measure(options, bank, *editor, query));
    // The editor is destroyed before events are processed, so whatever its teardown queued is
    // handled before the function returns.
    editor.reset();
    QApplication::processEvents();
    return results;
}
