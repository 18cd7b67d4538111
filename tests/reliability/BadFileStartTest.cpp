/*
 * Starts the whole KorvanelApp with each damaged-file case in its folder. It checks that the start
 * screen and both game hotspots are visible and that the global tables hold what ExpectedTables
 * derives. The order matters: place the files, take the expected lines, reset quizGlobals, and
 * only then start the app. The start runs inside a block that holds the watchdog and the optional
 * ordinary-user rights. Afterwards the screen is closed, deferred deletions are flushed and the
 * globals are reset, so the next case begins clean.
 */
#include "BadFileCases.h"
#include "ExpectedTables.h"
#include "LoadWatchdog.h"
#include "OrdinaryUserRights.h"
#include "TestFolder.h"
#include "app/KorvanelApp.h"
#include "app/StartScreen.h"
#include "data/QuizGlobals.h"
#include "toolkit/ClickLabel.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>

#include <optional>

namespace {
class BadFileStart : public ::testing::TestWithParam<BadFileCase> {};
} // namespace

// With damaged question files in its folder the program still starts: the start
// screen shows with both game buttons, and the tables hold what the rules give.
TEST_P(BadFileStart, TheProgramShowsItsStartScreen)
{
    const BadFileCase &badFile = GetParam();
    TestFolder folder;
    badFile.place(folder);
    const QStringList lines = badFile.lines();
    // The reset leaves default entries, which is why the expectations below pass VerseEntry{} and
    // QString() as the values that missing lines keep.
    quizGlobals() = QuizGlobals{};

    KorvanelApp app;
    {
        // The rights are taken only for permission-based cases. They and the watchdog live only in
        // this block, so both end before the checks and the cleanup.
        std::optional<OrdinaryUserRights> ordinaryUser;
        if (badFile.asOrdinaryUser)
            ordinaryUser.emplace();
        LoadWatchdog watchdog(120);
        app.start();
    }
    StartScreen *screen = app.startScreen().ifExists();
    // ASSERT stops this case here, because every later line dereferences the screen.
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_TRUE(screen->verseGameHotspot()->isVisible());
    EXPECT_TRUE(screen->nameGameHotspot()->isVisible());
    // An empty string means no entry differs; otherwise the message names the first one that does.
    EXPECT_EQ(firstVerseDifference(quizGlobals().verseTable, expectedVerseTable(lines, VerseEntry{})), "");
    EXPECT_EQ(firstNameDifference(quizGlobals().nameTable, expectedNameTable(lines, QString())), "");

    screen->close();
    // Posted deferred deletions run now, so whatever closing queued for deletion is gone before
    // the globals are reset.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    quizGlobals() = QuizGlobals{};
}

// Each instantiated test is named after its case.
INSTANTIATE_TEST_SUITE_P(Reliability, BadFileStart, ::testing::ValuesIn(badFileCases()),
                         [](const ::testing::TestParamInfo<BadFileCase> &info) { return info.param.name; });
