/*
 * Times opening the question editor on the fixture's bank against a bank read. It also times
 * scrolling the editor's list step by step against full repaints of the visible rows. While
 * scrolling, a counting delegate is swapped in, so each step's painted cells can be held to those
 * of one screen.
 */
#include "EditorFigures.h"

#include "BankFigures.h"
#include "BenchCheck.h"
#include "BibleBank.h"
#include "CountingDelegate.h"
#include "OpenEditor.h"
#include "PaintRecorder.h"
#include "PairedRuns.h"
#include "Timing.h"
#include "data/QuizGlobals.h"
#include "editor/BankListModel.h"
#include "editor/QuestionEditor.h"

#include <QApplication>
#include <QScrollBar>
#include <QTreeView>
#include <memory>

namespace {
// Opening passes only within 3× a bank read and also under 150 ms absolute.
constexpr double kOpenBudgetRatio = 3.0;
constexpr double kOpenBudgetMs = 150;
// About this many full repaints are spread across the scroll, in addition to the first one.
constexpr int kFullPaintSamples = 31;
constexpr int kSmokeScrollSteps = 200;

// Globals holding one verse and one name list, shared by both editor figures.
QuizGlobals editorGlobals()
{
    QuizGlobals globals;
    globals.verseTable[0] = {QStringLiteral("하나님이 세상을 이처럼 사랑하사"), QStringLiteral("요한복음"),
                             QStringLiteral("3"), QStringLiteral("16")};
    globals.nameTable[0] = QStringLiteral("다윗;요셉;모세;");
    return globals;
}

// Destroying the editor first and then processing events handles whatever its teardown queued
// here, outside any timed region.
void closeEditor(std::unique_ptr<QuestionEditor> editor)
{
    editor.reset();
    QApplication::processEvents();
}
} // namespace

FigureResult figureEditorOpen(const BenchOptions &options, const BankFixture &bank)
{
    QuizGlobals globals = editorGlobals();
    const PairedSamples samples = runPairedTimed(
        options.rounds,
        [&] {
            std::unique_ptr<QuestionEditor> editor;
            // Only construction up to the first paint is timed; the row check and the closing fall
            // outside it.
            const double ms = timing::elapsedMs([&] { editor = openEditor(globals); });
            benchCheck(editor->bankModel()->rowCount() == bibleBank::kRowCount, "the editor lists the wrong rows");
            closeEditor(std::move(editor));
            return ms;
        },
        [&] { return timedBankRead(bank); });
    const double ours = samples.oursMedian();
    const double ratio = ours / samples.floorMedian();
    FigureResult result{"3 open the editor on it",
                        formatMs(ours),
                        formatMs(samples.floorMedian()) + " (fig. 1)",
                        formatRatio(ratio),
                        "≤ 3.00× fig. 1, < 150 ms",
                        ratio <= kOpenBudgetRatio && ours < kOpenBudgetMs,
                        {}};
    result.notes.push_back("offscreen; from constructing the window to the list's first paint done");
    result.notes.push_back("slowest opening " + formatMs(timing::maximum(samples.ours)));
    return result;
}

FigureResult figureEditorScroll(const BenchOptions &options, const BankFixture &)
{
    QuizGlobals globals = editorGlobals();
    std::unique_ptr<QuestionEditor> editor = openEditor(globals);
    QTreeView *list = editor->bankList();
    QAbstractItemDelegate *ownDelegate = list->itemDelegate();
    CountingDelegate delegate;
    // The view does not own its delegate, so this local one is swapped back out before it is
    // destroyed.
    list->setItemDelegate(&delegate);
    QScrollBar *bar = list->verticalScrollBar();
    // Smoke runs stop after at most 200 steps, which is why the last-row check below is skipped
    // for them.
    const int last = options.smoke ? std::min(kSmokeScrollSteps, bar->maximum()) : bar->maximum();
    benchCheck(last > 0, "the list does not scroll");

    std::vector<double> fullPaints;
    int fullCells = 0;
    // Forces a repaint of the whole viewport, recording its CPU time and the most cells any such
    // paint has drawn.
    const auto paintAllRows = [&] {
        delegate.reset();
        fullPaints.push_back(timing::cpuElapsedMs([&] {
            list->viewport()->update();
            paintPending(editor.get());
        }));
        fullCells = std::max(fullCells, delegate.cells());
    };

    std::vector<double> steps;
    int mostCells = 0;
    // For a scroll maximum of 30,000 this is 967, giving about 31 full paints; with fewer than 31
    // steps, every step is followed by one.
    const int fullPaintEvery = std::max(1, last / kFullPaintSamples);
    paintAllRows();
    for (int value = 1; value <= last; ++value) {
        delegate.reset();
        steps.push_back(timing::cpuElapsedMs([&] {
            bar->setValue(value);
            paintPending(editor.get());
        }));
        mostCells = std::max(mostCells, delegate.cells());
        if (value % fullPaintEvery == 0)
            paintAllRows();
    }
    if (!options.smoke) {
        const QModelIndex lastRow = list->model()->index(bibleBank::kRowCount - 1, BankListModel::TextColumn);
        benchCheck(list->viewport()->rect().contains(list->visualRect(lastRow).center()),
                   "scrolling did not bring the last row into sight");
    }
    list->setItemDelegate(ownDelegate);

    const double step99 = timing::percentile(steps, 0.99);
    const double full = timing::median(fullPaints);
    // Passing needs the 99th-percentile step to cost no more than a median full repaint, and no
    // step to paint more cells than a full repaint did.
    const double ratio = step99 / full;
    FigureResult result{"3 scroll its list, per row (p99)",
                        formatMs(step99),
                        formatMs(full) + " (rows on screen)",
                        formatRatio(ratio),
                        "≤ 1.00×, cells ≤ a screen",
                        ratio <= 1.0 && mostCells <= fullCells,
                        {}};
    result.notes.push_back(std::to_string(steps.size()) +
                           " one-row steps, CPU time of each (a shared machine's "
                           "waits left out): median " +
                           formatMs(timing::median(steps)) + ", slowest " + formatMs(timing::maximum(steps)));
    result.notes.push_back("cells painted: at most " + std::to_string(mostCells) + " in one step, " +
                           std::to_string(fullCells) + " in a paint of the rows on screen");
    closeEditor(std::move(editor));
    return result;
}
