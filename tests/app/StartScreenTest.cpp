/*
 * Drives the start screen through a whole KorvanelApp. Each test gets a fresh program folder,
 * cleared quiz tables and a new app, and the fixture deletes every window afterwards. Tests click
 * client-area points mapped into window coordinates, then check which WindowSlot came into being,
 * which window closed, and what lives on from one game screen to the next: teams, phones, the
 * sound setting. The fake sound backend and fake phones append to a list the test owns, so that
 * when they are made and what they are asked for can be checked in order.
 */
#include "app/StartScreen.h"
#include "OffscreenScreens.h"
#include "ProgramWindows.h"
#include "TestFolder.h"
#include "WindowClicks.h"
#include "app/Classroom.h"
#include "app/KorvanelApp.h"
#include "assets/CueSynth.h"
#include "data/QuizGlobals.h"
#include "data/SettingsFile.h"
#include "game/ClassControls.h"
#include "game/GameScreen.h"
#include "game/Hotspots.h"
#include "geometry/StartGeometry.h"
#include "play/GameSession.h"
#include "services/CueOutput.h"
#include "toolkit/ClickLabel.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// A point of the client area (the design's pixels) as a point of the window.
QPoint inWindow(StartScreen &screen, QPoint client)
{
    // The stage sits inside the window's border, so mapping to the window adds that offset. Clicks
    // given in design pixels therefore land on the same spot of the artwork whatever the border
    // is.
    return screen.stage()->mapTo(&screen, client);
}

class StartScreenTest : public ::testing::Test {
  protected:
    // Member initializers run first, so the folder and the app already exist when the tables are
    // cleared here.
    StartScreenTest() { quizGlobals() = QuizGlobals{}; }
    ~StartScreenTest() override
    {
        // Windows are deleted before the tables are cleared and before the members go. The app is
        // destroyed next, while the program folder still points at the temporary one.
        deleteAllWindows();
        quizGlobals() = QuizGlobals{};
    }

    StartScreen &start()
    {
        // Clicks sent before the window is exposed could be lost. EXPECT rather than ASSERT,
        // because a reference has to be returned either way.
        StartScreen &screen = korvanel->start();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&screen));
        return screen;
    }
    // Uses exists() and not get(), since get() would make the window it is asking about.
    bool anyGameScreen() { return korvanel->verseScreen().exists() || korvanel->nameScreen().exists(); }

    // Declared before korvanel, so the app is made after the program folder is redirected and
    // destroyed before it is pointed back.
    TestFolder folder;
    std::unique_ptr<KorvanelApp> korvanel = std::make_unique<KorvanelApp>();
};
} // namespace

TEST_F(StartScreenTest, IsABorderlessFixedWindowCentredOnTheScreen)
{
    StartScreen &screen = start();
    EXPECT_EQ(screen.stage()->size(), QSize(635, 475));
    // A thin fixed border of three pixels round the client area.
    EXPECT_EQ(screen.size(), QSize(641, 481));
    EXPECT_EQ(screen.minimumSize(), screen.maximumSize());
    EXPECT_TRUE(screen.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(screen.windowType(), Qt::Window);
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // A difference of up to two pixels is allowed when centring, since a window or area of odd
    // size has no whole-pixel centre.
    EXPECT_LE((screen.geometry().center() - centre).manhattanLength(), 2);
    EXPECT_EQ(screen.cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(screen.verseGameHotspot()->geometry(), QRect(52, 334, 197, 77));
    EXPECT_EQ(screen.nameGameHotspot()->geometry(), QRect(356, 334, 197, 77));
    // (100, 370) lies inside 52..248 by 334..410, so the hotspot widget itself is hit, not the
    // stage under it.
    EXPECT_EQ(screen.stage()->childAt(QPoint(100, 370)), screen.verseGameHotspot());
    EXPECT_EQ(screen.stage()->childAt(QPoint(400, 370)), screen.nameGameHotspot());
}

TEST_F(StartScreenTest, EachHotspotOpensItsGameWindowAndClosesTheStartScreenForGood)
{
    struct Case {
        const char *what;
        QPoint client;
        bool verse;
    };
    // Corners and middles of 52, 334, 197, 77 and 356, 334, 197, 77.
    const Case cases[] = {
        {"성경구절, middle", {150, 372}, true},       {"성경구절, top left", {52, 334}, true},
        {"성경구절, bottom right", {248, 410}, true}, {"인명지명, middle", {454, 372}, false},
        {"인명지명, top left", {356, 334}, false},    {"인명지명, bottom right", {552, 410}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new app per case, so every case starts from a start screen made anew. Assigning
        // destroys the previous app, whose windows were deleted at the end of the last case.
        korvanel = std::make_unique<KorvanelApp>();
        StartScreen &screen = start();
        QPointer<StartScreen> startScreen(&screen);
        // Bottom right is (52 + 197 − 1, 334 + 77 − 1) = (248, 410), the last pixel inside the
        // hotspot.
        clickWindowAt(screen, inWindow(screen, c.client));

        WindowSlot<GameScreen> &chosen = c.verse ? korvanel->verseScreen() : korvanel->nameScreen();
        WindowSlot<GameScreen> &other = c.verse ? korvanel->nameScreen() : korvanel->verseScreen();
        // ASSERT, because the get() below would otherwise make the window and hide the failure.
        ASSERT_TRUE(chosen.exists());
        EXPECT_FALSE(other.exists());
        GameScreen &game = chosen.get();
        EXPECT_TRUE(game.isVisible());
        EXPECT_EQ(game.windowTitle(), c.verse ? "Korvanel - 성경구절" : "Korvanel - 인명지명");
        EXPECT_EQ(game.stage()->size(), QSize(1024, 768));
        EXPECT_EQ(game.size(), QSize(1024, 768));
        EXPECT_EQ(game.minimumSize(), game.maximumSize());
        // An ordinary top-level window with a close button only: closing it ends the program.
        EXPECT_EQ(game.windowType(), Qt::Window);
        EXPECT_TRUE(game.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(game.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(game.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(game.testAttribute(Qt::WA_QuitOnClose));

        // Lets deferred closes and deletions run. The null QPointer then shows the start screen
        // was deleted, not just hidden.
        finishClosing();
        EXPECT_TRUE(startScreen.isNull());
        EXPECT_FALSE(korvanel->startScreen().exists());
        // The slot hands back the same window rather than making a second one.
        EXPECT_EQ(&chosen.get(), &game);
        deleteAllWindows();
    }
}

TEST_F(StartScreenTest, ClicksOutsideTheHotspotsAndKeyPressesDoNothing)
{
    StartScreen &screen = start();
    // Just outside each edge of both hotspots (on the drawn buttons' rims and the
    // artwork round them), the title area, the corners and the border.
    const QPoint outside[] = {{51, 372},  {249, 372}, {150, 333}, {150, 411}, {355, 372}, {553, 372},
                              {454, 333}, {454, 411}, {300, 372}, {320, 100}, {0, 0},     {634, 474}};
    // Each edge point is one pixel outside a hotspot: (51, 372) lies left of x = 52 and (249, 372)
    // right of the last column 248. (300, 372) falls in the gap between the two buttons, and (634,
    // 474) is the last client pixel.
    for (QPoint client : outside) {
        SCOPED_TRACE(QString("%1, %2").arg(client.x()).arg(client.y()).toStdString());
        clickWindowAt(screen, inWindow(screen, client));
        clickWindowAt(screen, inWindow(screen, client), Qt::RightButton);
    }
    // Window coordinates here, not client ones: (1, 1) falls on the three-pixel border.
    clickWindowAt(screen, QPoint(1, 1));
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_1})
        QTest::keyClick(screen.windowHandle(), key);
    // Runs any deferred close first, so a window that a click or key had scheduled would show up
    // in the checks below.
    finishClosing();
    EXPECT_FALSE(anyGameScreen());
    ASSERT_TRUE(korvanel->startScreen().exists());
    EXPECT_TRUE(screen.isVisible());
}

TEST_F(StartScreenTest, BothQuestionSetsAreLoadedBeforeTheStartScreenIsShown)
{
    // Each file ends with an empty line after its one question.
    folder.write("QST.KVD", cp949("태초에 하나님이 천지를 창조하시니라;창세기;1;1;\r\n\r\n"));
    folder.write("qst2.kvd", cp949("아담;하와;\r\n\r\n"));

    // What the tables hold at the moment the start screen is first shown.
    struct ShowWatch : QObject {
        QuizGlobals seen;
        bool shown = false;
        bool eventFilter(QObject *object, QEvent *event) override
        {
            // Only the first Show of a StartScreen counts; later shows or other widgets leave the
            // copy alone. Returning false lets every event go on as usual.
            if (event->type() == QEvent::Show && qobject_cast<StartScreen *>(object) && !shown) {
                shown = true;
                seen = quizGlobals();
            }
            return false;
        }
    } watch;
    qApp->installEventFilter(&watch);
    start();
    qApp->removeEventFilter(&watch);
    ASSERT_TRUE(watch.shown);
    EXPECT_EQ(watch.seen.verseTable[0], (VerseEntry{"태초에 하나님이 천지를 창조하시니라", "창세기", "1", "1"}));
    // A name entry keeps its whole line, separators included.
    EXPECT_EQ(watch.seen.nameTable[0], "아담;하와;");
}

TEST_F(StartScreenTest, WithoutQuestionFilesOrFontTheStartScreenShowsAndBothHotspotsWork)
{
    for (bool verse : {true, false}) {
        SCOPED_TRACE(verse ? "성경구절" : "인명지명");
        korvanel = std::make_unique<KorvanelApp>();
        StartScreen &screen = start();
        EXPECT_TRUE(screen.isVisible());
        // The folder holds no question files, so both tables are still at their defaults when the
        // screen shows.
        EXPECT_EQ(quizGlobals().verseTable, VerseTable{});
        EXPECT_EQ(quizGlobals().nameTable, NameTable{});
        clickWindowAt(screen, inWindow(screen, verse ? QPoint(150, 372) : QPoint(454, 372)));
        EXPECT_TRUE((verse ? korvanel->verseScreen() : korvanel->nameScreen()).exists());
        deleteAllWindows();
    }
}

TEST_F(StartScreenTest, ClosingTheLastWindowEndsTheProgram)
{
    // The start screen closed before a choice, then the chosen game window closed.
    for (bool choose : {false, true}) {
        SCOPED_TRACE(choose ? "game window closed" : "start screen closed");
        korvanel = std::make_unique<KorvanelApp>();
        StartScreen &screen = start();
        QWidget *last = &screen;
        if (choose) {
            clickWindowAt(screen, inWindow(screen, QPoint(150, 372)));
            finishClosing();
            ASSERT_TRUE(korvanel->verseScreen().exists());
            last = &korvanel->verseScreen().get();
        }
        // Queued with a zero delay so the close happens inside exec() below, where closing the
        // last window can end the loop.
        QTimer::singleShot(0, last, &QWidget::close);
        // Only a guard against hanging when the rule is broken.
        QTimer guard;
        guard.setSingleShot(true);
        // Exit code 1 tells a hang apart from a normal end, which returns 0.
        QObject::connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
        guard.start(20000);
        EXPECT_EQ(QApplication::exec(), 0);
        deleteAllWindows();
    }
}

namespace {
// Records what the sound backend is asked for, and when it is made.
class BackendWatch : public CueOutput {
  public:
    explicit BackendWatch(QStringList &events) : m_events(events) {}
    // Only the file name is logged, so the temporary folder's path never enters the comparisons.
    void preload(const QString &file) override { m_events.append("preload " + QFileInfo(file).fileName()); }
    bool start(const QString &file) override
    {
        m_events.append("start " + QFileInfo(file).fileName());
        return true;
    }
    void stop() override {}
    void setFailureHandler(std::function<void()>) override {}

  private:
    QStringList &m_events;
    QPointer<QWidget> m_book;
};
} // namespace

// The sound backend is loaded when a game screen opens, not while the start screen
// comes up; it is ready before the game screen shows, and the first cue plays.
TEST_F(StartScreenTest, TheSoundBackendComesUpWithTheGameScreenNotBefore)
{
    // The cue file is written so that there is something to preload and play.
    folder.write("box.wav", cues::synthesize("box.wav"));
    QStringList events;
    korvanel = std::make_unique<KorvanelApp>([&] {
        // The slot's state at the moment the backend is made: "0" below means it was made before
        // the verse screen existed.
        events.append(QString("made, game screen shown: %1").arg(korvanel->verseScreen().exists()));
        return std::make_unique<BackendWatch>(events);
    });
    StartScreen &screen = start();
    // Lets queued work run, so a backend made later than the start screen's first show would still
    // be caught.
    QCoreApplication::processEvents();
    EXPECT_TRUE(events.isEmpty()) << "the start screen brought up the sound";

    clickWindowAt(screen, inWindow(screen, QPoint(150, 372)));
    ASSERT_TRUE(korvanel->verseScreen().exists());
    // Preloading comes after making, and both happen within the click that opens the game screen.
    EXPECT_EQ(events, QStringList({"made, game screen shown: 0", "preload box.wav"}));
    clickWindowOn(korvanel->verseScreen().get(), korvanel->verseScreen().get().hotspots().questionBox(2));
    EXPECT_EQ(events.last(), "start box.wav");
}

namespace {
// Phones that only tell what the class asked of them.
class PhonesWatch : public ClassPhones {
  public:
    explicit PhonesWatch(QStringList &events) : m_events(events) {}
    void take(GameScreen &screen) override { m_events.append("take " + screenName(screen)); }
    void release(GameScreen &screen) override { m_events.append("release " + screenName(screen)); }
    PhoneMode *mode() override { return nullptr; }
    // The fixture deletes every window the test left, this one too.
    QWidget &openClassBook() override
    {
        m_events.append("class book");
        // One widget for every call; each call is still logged, so repeated opens can be counted.
        if (!m_book)
            m_book = new QWidget;
        return *m_book;
    }
    QWidget *classBook() const override { return m_book.data(); }

  private:
    static QString screenName(GameScreen &screen)
    {
        return screen.session().mode() == GameMode::Verse ? "verse" : "name";
    }
    QStringList &m_events;
    QPointer<QWidget> m_book;
};
} // namespace

// The phones (Qt Network, the QR encoder) are made when the first game screen opens,
// never while the start screen comes up, and only once: the class keeps them as it
// moves from one game screen to the next.
TEST_F(StartScreenTest, ThePhonesComeWithTheFirstGameScreenNotBefore)
{
    QStringList events;
    // The first factory returns no sound backend; only the phones are watched here.
    korvanel = std::make_unique<KorvanelApp>([] { return std::unique_ptr<CueOutput>(); },
                                             [&]() -> std::unique_ptr<ClassPhones> {
                                                 events.append("made");
                                                 return std::make_unique<PhonesWatch>(events);
                                             });
    StartScreen &screen = start();
    QCoreApplication::processEvents();
    EXPECT_TRUE(events.isEmpty()) << "the start screen brought up the phones";

    clickWindowAt(screen, inWindow(screen, kVerseButtonPoint));
    ASSERT_TRUE(korvanel->verseScreen().exists());
    EXPECT_EQ(events, QStringList({"made", "take verse"}));
    menuAction(korvanel->verseScreen().get(), "처음 화면으로")->trigger();
    finishClosing();
    StartScreen &again = korvanel->startScreen().get();
    clickWindowAt(again, inWindow(again, kNameButtonPoint));
    ASSERT_TRUE(korvanel->nameScreen().exists());
    // "made" appears once: the verse screen releases the phones before the name screen takes the
    // same object.
    EXPECT_EQ(events, QStringList({"made", "take verse", "release verse", "take name"}));
}

// 반 관리 brings up the class's library (the record and its window come with the
// phones) once, without a game screen; the first game screen then takes the same
// class rather than making another.
TEST_F(StartScreenTest, TheClassBookBringsUpTheClassOnceAndTheGameScreenTakesTheSame)
{
    QStringList events;
    korvanel = std::make_unique<KorvanelApp>([] { return std::unique_ptr<CueOutput>(); },
                                             [&]() -> std::unique_ptr<ClassPhones> {
                                                 events.append("made");
                                                 return std::make_unique<PhonesWatch>(events);
                                             });
    StartScreen &screen = start();
    // The button's rectangle is kept in twips and converted to pixels; its centre is clicked.
    const QPoint classBook = twips::toPixelRect(startGeometry::kClassBookButton).center();
    clickWindowAt(screen, inWindow(screen, classBook));
    EXPECT_EQ(events, QStringList({"made", "class book"}));
    ASSERT_NE(korvanel->classroom().classBook(), nullptr);
    clickWindowAt(screen, inWindow(screen, classBook));
    clickWindowAt(screen, inWindow(screen, kVerseButtonPoint));
    ASSERT_TRUE(korvanel->verseScreen().exists());
    // The second click logs another "class book" but no "made"; the game screen then takes the
    // phones made by the class book.
    EXPECT_EQ(events, QStringList({"made", "class book", "class book", "take verse"}));
}

// 처음 화면으로 in the class menu: the game screen and its audience window go, the
// start screen comes back and the other game opens, the class's teams as they were.
TEST_F(StartScreenTest, BackToTheStartScreenSwitchesGamesWithoutARestartAndKeepsTheTeams)
{
    // A second screen gives the game room for its audience window.
    ASSERT_TRUE(setOffscreenScreens({{"laptop", QRect(0, 0, 1366, 768)}, {"projector", QRect(1366, 0, 1920, 1080)}}));
    StartScreen &first = start();
    clickWindowAt(first, inWindow(first, kVerseButtonPoint));
    finishClosing();
    QPointer<GameScreen> verse = &korvanel->verseScreen().get();
    TeamBoard &teams = verse->session().teams();
    teams.setTeams({"사랑팀", "믿음팀", "소망팀"});
    teams.setTotal(0, 97);
    teams.setTotal(2, -15);
    // Totals are 97, 0 and −15, and it is the third team's turn, all checked again on the next
    // game screen.
    teams.pickTeam(2);
    QPointer<GameScreen> audience = verse->openAudience();
    ASSERT_FALSE(audience.isNull());

    // Within the program's own loop, so that a moment without any window would end it.
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    // The trigger runs inside exec(). If every window were gone at any moment, the program would
    // quit with 0 instead of reaching exit(5).
    QTimer::singleShot(0, verse, [verse] {
        menuAction(*verse, "처음 화면으로")->trigger();
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(5); });
    });
    EXPECT_EQ(QApplication::exec(), 5) << "the program ended";
    // No signal at all, so at no moment were all windows closed, not even between the game screen
    // going and the start screen coming back.
    EXPECT_EQ(lastClosed.count(), 0);
    finishClosing();
    EXPECT_TRUE(verse.isNull());
    EXPECT_TRUE(audience.isNull()) << "the audience window goes with its game";
    EXPECT_FALSE(korvanel->verseScreen().exists());
    ASSERT_TRUE(korvanel->startScreen().exists());
    StartScreen &again = korvanel->startScreen().get();
    EXPECT_TRUE(again.isVisible());

    clickWindowAt(again, inWindow(again, kNameButtonPoint));
    finishClosing();
    ASSERT_TRUE(korvanel->nameScreen().exists());
    GameScreen &name = korvanel->nameScreen().get();
    EXPECT_TRUE(name.isVisible());
    const TeamBoard &kept = name.session().teams();
    ASSERT_TRUE(kept.on());
    ASSERT_EQ(kept.teams().count(), 3);
    EXPECT_EQ(kept.teams().name(1), "믿음팀");
    EXPECT_EQ(kept.teams().totals(), (std::vector<int>{97, 0, -15}));
    EXPECT_EQ(kept.teams().turn(), 2) << "the turn is kept too";
    EXPECT_TRUE(name.canOpenAudience());
    EXPECT_NE(name.openAudience(), nullptr);

    // And back to the verse game, on a screen made anew.
    menuAction(name, "처음 화면으로")->trigger();
    finishClosing();
    StartScreen &third = korvanel->startScreen().get();
    clickWindowAt(third, inWindow(third, kVerseButtonPoint));
    finishClosing();
    ASSERT_TRUE(korvanel->verseScreen().exists());
    EXPECT_EQ(korvanel->verseScreen().get().session().teams().teams().totals(), (std::vector<int>{97, 0, -15}));
    deleteAllWindows();
    // Puts back the single desktop screen that TestMain sets, for the tests that follow.
    setOffscreenScreens({desktopScreen()});
}

TEST_F(StartScreenTest, SoundSwitchedOffInTheClassMenuStaysOffInTheNextRun)
{
    folder.write("box.wav", cues::synthesize("box.wav"));
    QStringList events;
    // Each run makes a new app in the same folder, so only the settings file carries state from
    // one run to the next.
    const auto run = [&] {
        korvanel = std::make_unique<KorvanelApp>([&] { return std::make_unique<BackendWatch>(events); });
        StartScreen &screen = start();
        clickWindowAt(screen, inWindow(screen, kVerseButtonPoint));
        finishClosing();
        return &korvanel->verseScreen().get();
    };
    // Clears the log first, so only the cue asked for by this click of box 2 counts.
    const auto boxSounds = [&](GameScreen *game) {
        events.clear();
        QTest::mouseClick(game->hotspots().questionBox(2), Qt::LeftButton);
        return events.contains("start box.wav");
    };

    GameScreen *game = run();
    // Only the action that changes the state is in the menu: with sound on, there is no item to
    // switch it on.
    EXPECT_EQ(menuAction(*game, "소리 켜기"), nullptr);
    ASSERT_TRUE(boxSounds(game));
    menuAction(*game, "소리 끄기")->trigger();
    EXPECT_FALSE(boxSounds(game));
    // The setting is saved right away, in CP949, as the question files are.
    EXPECT_EQ(folder.read(kSettingsFileName), cp949("Sound;Off;\r\n"));
    deleteAllWindows();

    // deleteAllWindows above ran before this new app replaced the old one, so nothing of the first
    // run's windows remains.
    game = run();
    EXPECT_EQ(menuAction(*game, "소리 끄기"), nullptr);
    // The saved setting is read when the new app starts, so the very first box of the run is
    // already silent.
    EXPECT_FALSE(boxSounds(game)) << "off from the start of the next run";
    menuAction(*game, "소리 켜기")->trigger();
    EXPECT_TRUE(boxSounds(game));
    EXPECT_EQ(folder.read(kSettingsFileName), cp949("Sound;On;\r\n"));
}
