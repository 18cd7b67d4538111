#include "DrivenSession.h"
#include "RecordedCues.h"
#include "TestFolder.h"
#include "WindowClicks.h"
#include "data/QuizGlobals.h"
#include "editor/QuestionEditor.h"
#include "game/BoardView.h"
#include "game/GameScreen.h"
#include "game/Hotspots.h"
#include "game/ScorePanel.h"
#include "game/SettingsStrip.h"
#include "game/VersePanel.h"
#include "geometry/EditorGeometry.h"
#include "toolkit/ClickLabel.h"

#include <QApplication>
#include <QPixmapCache>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <random>

#if defined(__SANITIZE_ADDRESS__)
// From AddressSanitizer's allocator interface, whose header GCC does not ship.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace {

// Games per screen; more with KORVANEL_SOAK_GAMES.
constexpr int kDefaultGames = 1000;

std::size_t allocatedBytes()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

int gamesPerScreen()
{
    bool ok = false;
    const int games = qEnvironmentVariableIntValue("KORVANEL_SOAK_GAMES", &ok);
    return ok && games > 0 ? games : kDefaultGames;
}

void fillQuestions(QuizGlobals &globals)
{
    const char *verses[] = {"태초에 하나님이 천지를 창조하시니라",
                            "항상 기뻐하라",
                            "쉬지 말고 기도하라",
                            "범사에 감사하라",
                            "여호와는 나의 목자시니 내게 부족함이 없으리로다",
                            "하나님은 사랑이시라",
                            "너희는 세상의 빛이라",
                            "나는 길이요 진리요 생명이니",
                            "내게 능력 주시는 자 안에서 내가 모든 것을 할 수 있느니라",
                            "예수 그리스도는 어제나 오늘이나"};
    const char *names[] = {"아브라함;이삭;야곱;",
                           "베드로;안드레;야고보;요한;",
                           "예루살렘;베들레헴;나사렛;",
                           "아담;하와;가인;아벨;셋;",
                           "모세;아론;미리암;",
                           "다윗;솔로몬;",
                           "르우벤;시므온;레위;유다;단;납달리;갓;아셀;잇사갈;스불론;요셉;베냐민;",
                           "애굽;바벨론;",
                           "엘리;사무엘;사울;",
                           "마리아;마르다;나사로;"};
    for (int i = 0; i < kQuestionCount; ++i) {
        globals.verseTable[std::size_t(i)] = {QString::fromUtf8(verses[i]), QStringLiteral("책"),
                                              QString::number(i + 1), QString::number(i + 2)};
        globals.nameTable[std::size_t(i)] = QString::fromUtf8(names[i]);
    }
}

// Both game screens, shown, with the timers never coming due: the soak ticks them.
class Soak : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // Qt keeps drawn pixmaps up to a limit and drops the oldest; with that
        // cache off, what stays in use is what the program itself keeps.
        formerCacheLimit = QPixmapCache::cacheLimit();
        QPixmapCache::setCacheLimit(0);
        fillQuestions(globals);
        for (GameMode mode : {GameMode::Verse, GameMode::Name}) {
            sessions.push_back(std::make_unique<DrivenSession>(mode, globals, cues));
            auto screen = std::make_unique<GameScreen>(*sessions.back(), ScreenRole::Operator);
            screen->play().setRandom(seededRandom(mode == GameMode::Verse ? 3 : 5));
            QObject::connect(screen.get(), &GameScreen::editorRequested, screen.get(),
                             [this, s = screen.get()](int index) { openEditor(*s, index); });
            screen->showForm();
            screens.push_back(std::move(screen));
        }
    }

    void TearDown() override { QPixmapCache::setCacheLimit(formerCacheLimit); }

    void openEditor(GameScreen &screen, int index)
    {
        editor = new QuestionEditor(globals, index, &screen);
        editor->showForm();
    }

    // A right press on a question box opens the editor; 취소 closes it again.
    void openAndCloseEditor(GameScreen &screen, int box)
    {
        clickWindowOn(screen, screen.hotspots().questionBox(box), Qt::RightButton);
        ASSERT_FALSE(editor.isNull());
        ASSERT_TRUE(clickWindowCentreOf(*editor, editorGeometry::kCancelButton));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(editor.isNull());
        ++editorsOpened;
    }

    qsizetype objectCount() const
    {
        qsizetype count = 0;
        for (const auto &screen : screens)
            count += screen->findChildren<QObject *>().size();
        return count;
    }

    int wrongTileFor(const GamePlay &play)
    {
        for (int i = 0; i < play.tileCount(); ++i) {
            if (!play.tileFound(i) && play.tileText(i) != play.tileText(play.currentTile()))
                return i;
        }
        return GamePlay::kNoTile;
    }

    // One game from choosing the box to the closed score panel. Every third game
    // nobody answers and the clock runs out; the others mix wrong and right answers
    // until the board is complete.
    void playOneGame(GameScreen &screen, int game)
    {
        GamePlay &play = screen.play();
        // Only this game's cues are kept: the list keeps its room, so it adds no memory.
        cues.played.clear();
        clickWindowOn(screen, screen.hotspots().questionBox(game % kQuestionCount));
        if (game % 11 == 0)
            clickWindowOn(screen, screen.settings().shorter());
        if (game % 13 == 0)
            clickWindowOn(screen, screen.settings().longer());
        clickWindowOn(screen, screen.hotspots().start());
        ASSERT_EQ(play.state(), GameState::Ing);
        const bool runOut = game % 3 == 0;
        const qsizetype widgets = QApplication::allWidgets().size();
        for (int step = 0; play.state() == GameState::Ing; ++step) {
            ASSERT_LT(step, 100000) << "game " << game << " never ends";
            screen.play().tickTrack();
            ++ticks;
            if (runOut || step % 5 == 4) {
                screen.play().tickClock();
                ++ticks;
            }
            if (runOut || play.state() != GameState::Ing)
                continue;
            if (play.isRunning(PlayTimer::Pause)) {
                screen.play().endPause();
                ++ticks;
                continue;
            }
            const int wrong = wrongTileFor(play);
            if (random() % 4 == 0 && wrong != GamePlay::kNoTile) {
                clickWindowOn(screen, screen.board().caption(wrong));
                ++wrongAnswers;
            } else {
                clickWindowOn(screen, screen.board().caption(play.currentTile()));
            }
            ASSERT_EQ(QApplication::allWidgets().size(), widgets) << "a widget was made during game " << game;
        }
        ASSERT_EQ(play.state(), GameState::Finish);
        ASSERT_FALSE(cues.played.isEmpty());
        if (runOut)
            EXPECT_EQ(cues.played.last(), Cue::TimeOut) << "game " << game;
        else
            EXPECT_TRUE(cues.played.last() == Cue::Applause || cues.played.last() == Cue::TimeOut) << "game " << game;
        clickWindowOn(screen, screen.hotspots().score());
        EXPECT_TRUE(play.scorePanelShown());
        clickWindowOn(screen, screen.scorePanel().caption());
        EXPECT_FALSE(play.scorePanelShown());
        if (screen.mode() == GameMode::Verse) {
            clickWindowOn(screen, screen.hotspots().verse());
            clickWindowOn(screen, screen.versePanel().cover());
        }
        ++played;
    }

    TestFolder folder;
    QuizGlobals globals;
    RecordedCues cues;
    std::vector<std::unique_ptr<DrivenSession>> sessions;
    std::vector<std::unique_ptr<GameScreen>> screens;
    QPointer<QuestionEditor> editor;
    std::mt19937 random{2024};
    long played = 0;
    long ticks = 0;
    long wrongAnswers = 0;
    int editorsOpened = 0;
    int formerCacheLimit = 0;
};

} // namespace

// Thousands of games on both screens, driven by clicks and ticks, with both ends
// of a game, wrong answers and both panels: after the first games have filled
// every cache, no widget or object is added and the games add no memory in use.
// Under LeakSanitizer nothing leaks either.
TEST_F(Soak, ThousandsOfGamesOnBothScreensAddNoWidgetsAndNoMemory)
{
    const int games = gamesPerScreen();
    const int warmUp = std::max(games / 10, 30);
    qsizetype widgetsAfterWarmUp = 0;
    qsizetype objectsAfterWarmUp = 0;
    std::size_t bytesAfterWarmUp = 0;
    for (int game = 0; game < games; ++game) {
        for (const auto &screen : screens) {
            playOneGame(*screen, game);
            if (HasFatalFailure())
                return;
        }
        if (game + 1 == warmUp) {
            widgetsAfterWarmUp = QApplication::allWidgets().size();
            objectsAfterWarmUp = objectCount();
            bytesAfterWarmUp = allocatedBytes();
        }
    }
    const long growth = long(allocatedBytes()) - long(bytesAfterWarmUp);
    std::cout << "[ SOAK     ] " << played << " games played, " << ticks << " ticks, " << wrongAnswers
              << " wrong answers; after game " << warmUp << " the games added " << growth << " bytes in use"
              << std::endl;
    RecordProperty("gamesPlayed", int(played));
    EXPECT_EQ(QApplication::allWidgets().size(), widgetsAfterWarmUp);
    EXPECT_EQ(objectCount(), objectsAfterWarmUp);
    // A leak of even a few bytes a game would pass this bound only over far fewer games.
    EXPECT_LT(growth, 64 * 1024) << "the games added " << growth << " bytes in use";
}

// The editor opened by a right press on a question box and closed by 취소, again
// and again from both screens, between games: every window it made is gone again
// and next to no memory stays in use.
TEST_F(Soak, OpeningAndClosingTheEditorLeavesNoWidgetOrObjectBehind)
{
    constexpr int kOpenings = 100;
    qsizetype widgetsAfterWarmUp = 0;
    qsizetype objectsAfterWarmUp = 0;
    std::size_t bytesAfterWarmUp = 0;
    for (int round = 0; round < kOpenings; ++round) {
        for (const auto &screen : screens) {
            playOneGame(*screen, round);
            openAndCloseEditor(*screen, round % kQuestionCount);
            if (HasFatalFailure())
                return;
        }
        if (round == 9) {
            widgetsAfterWarmUp = QApplication::allWidgets().size();
            objectsAfterWarmUp = objectCount();
            bytesAfterWarmUp = allocatedBytes();
        }
    }
    const long growth = long(allocatedBytes()) - long(bytesAfterWarmUp);
    std::cout << "[ SOAK     ] the editor opened and closed " << editorsOpened << " times; after the first 20, "
              << growth << " bytes more in use" << std::endl;
    EXPECT_EQ(QApplication::allWidgets().size(), widgetsAfterWarmUp);
    EXPECT_EQ(objectCount(), objectsAfterWarmUp);
    // Some hundred bytes stay in use per opening (Qt's own bookkeeping of windows
    // ever shown and the like); the editor's controls or its list kept per opening
    // would be many kilobytes each.
    const long openingsAfterWarmUp = editorsOpened - 20;
    EXPECT_LT(growth, openingsAfterWarmUp * 2048) << "the editor openings added " << growth << " bytes in use";
}
