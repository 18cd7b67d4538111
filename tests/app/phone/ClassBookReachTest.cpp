/*
 * Checks, through real clicks on shown windows, that the class book is reached from the start
 * screen's button and from a game screen's menu. It also checks that the record file appears only
 * once the book first opens. Each test builds a KorvanelApp with a silent cue output inside a
 * fresh TestFolder. The fixture resets the global quiz settings before and after each test, and
 * deletes every window on teardown.
 */
#include "ProgramWindows.h"
#include "SilentCueOutput.h"
#include "TestFolder.h"
#include "WindowClicks.h"
#include "app/Classroom.h"
#include "app/KorvanelApp.h"
#include "app/StartScreen.h"
#include "data/QuizGlobals.h"
#include "game/GameScreen.h"
#include "geometry/StartGeometry.h"
#include "services/QuestionFolder.h"
#include "services/phone/PhoneMode.h"

#include <QAction>
#include <QFileInfo>
#include <QTest>
#include <gtest/gtest.h>

namespace {
class ClassBookReachTest : public ::testing::Test {
  protected:
    // Resetting quizGlobals before each test keeps a setting left by an earlier test from changing
    // this one.
    ClassBookReachTest() { quizGlobals() = QuizGlobals{}; }
    ~ClassBookReachTest() override
    {
        deleteAllWindows();
        quizGlobals() = QuizGlobals{};
    }

    StartScreen &start()
    {
        StartScreen &screen = korvanel->start();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&screen));
        return screen;
    }
    // The record counts as opened as soon as its file exists in the test folder; its content is
    // not checked.
    bool recordExists() const { return QFileInfo::exists(folder.file(QStringLiteral("Korvanel-record.db"))); }

    TestFolder folder;
    std::unique_ptr<KorvanelApp> korvanel =
        std::make_unique<KorvanelApp>([] { return std::make_unique<SilentCueOutput>(); });
};

// The middle of a rect of the start screen's design, as a point of the window.
QPoint inWindow(StartScreen &screen, const twips::Rect &rect)
{
    // The design rect is in twips and relative to the stage widget, so it is converted to pixels
    // and mapped into the screen window's coordinates, which clickWindowAt expects.
    const QPoint client = twips::toPixelRect(rect).center();
    return screen.stage()->mapTo(&screen, client);
}
} // namespace

TEST_F(ClassBookReachTest, TheStartScreensButtonOpensTheClassBookAndOnlyThenTheRecord)
{
    StartScreen &screen = start();
    // Before any click, neither the class book nor the phones exist and no record file is on disk.
    EXPECT_EQ(korvanel->classroom().classBook(), nullptr);
    EXPECT_EQ(korvanel->classroom().phones(), nullptr) << "the start loads nothing of the class";
    EXPECT_FALSE(recordExists()) << "the record is opened when the class book first opens";
    clickWindowAt(screen, inWindow(screen, startGeometry::kClassBookButton));
    QWidget *book = korvanel->classroom().classBook();
    ASSERT_NE(book, nullptr);
    EXPECT_TRUE(book->isVisible());
    EXPECT_TRUE(recordExists());
    // The start screen stays, to start a game once the class is chosen.
    EXPECT_TRUE(screen.isVisible());

    // A second click brings the same window.
    clickWindowAt(screen, inWindow(screen, startGeometry::kClassBookButton));
    // Comparing pointers proves the second click reuses the open window rather than building
    // another.
    EXPECT_EQ(korvanel->classroom().classBook(), book);
}

TEST_F(ClassBookReachTest, TheGameScreensClassMenuOpensTheClassBook)
{
    StartScreen &screen = start();
    clickWindowAt(screen, inWindow(screen, startGeometry::kVerseButton));
    finishClosing();
    ASSERT_TRUE(korvanel->verseScreen().exists());
    // The menu entry is looked up by its visible text, so renaming that entry breaks this test.
    QAction *item = menuAction(korvanel->verseScreen().get(), QStringLiteral("반 관리…"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(korvanel->classroom().classBook(), nullptr);
    item->trigger();
    ASSERT_NE(korvanel->classroom().classBook(), nullptr);
    EXPECT_TRUE(korvanel->classroom().classBook()->isVisible());
}
