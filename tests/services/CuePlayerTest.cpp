/*
 * Tests the cue player through a recording output that logs preload, start and stop by file name
 * instead of sounding, so each test compares the logged sequence. The fixture hands that output to
 * the player and replaces the alert sound with a logged "alert" entry. Cue files are placed in a
 * TestFolder, which the program folder points at while it lives. The tests cover lookup without
 * regard to case, alerts for missing or refused files, stopping older cues, the sound switch,
 * preloading, the cue-to-file table and creating the output lazily.
 */
#include "services/CuePlayer.h"
#include "TestFolder.h"
#include "assets/CueSynth.h"
#include "services/CueOutput.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {
// Records what would have sounded, by file name.
class RecordingOutput : public CueOutput {
  public:
    explicit RecordingOutput(QStringList &events) : m_events(events) {}
    void preload(const QString &file) override { m_events.append("preload " + QFileInfo(file).fileName()); }
    bool start(const QString &file) override
    {
        m_events.append("start " + QFileInfo(file).fileName());
        // Setting refuse makes start report failure at once, so the player sees a file the output
        // will not play.
        return !refuse;
    }
    void stop() override { m_events.append("stop"); }
    // The player's handler is kept so a test can call failed() to act out a failure that arrives
    // after starting.
    void setFailureHandler(std::function<void()> handler) override { failed = std::move(handler); }

    bool refuse = false;
    std::function<void()> failed;

  private:
    // A reference to the fixture's list: events is declared before player, so the list outlives
    // the output the player owns.
    QStringList &m_events;
};

class CuePlayerTest : public ::testing::Test {
  protected:
    CuePlayerTest()
    {
        auto output = std::make_unique<RecordingOutput>(events);
        // The raw pointer is taken before ownership moves into the player and stays valid while
        // player lives.
        recorder = output.get();
        player = std::make_unique<CuePlayer>(std::move(output));
        // The alert then lands in the same list, in order with stop and start.
        player->setAlertForTesting([this] { events.append("alert"); });
    }
    // Every placed cue gets the same synthesized wave content; only the file name shows in the
    // log.
    void placeCue(const QString &name) const { folder.write(name, cues::synthesize("box.wav")); }

    TestFolder folder;
    QStringList events;
    RecordingOutput *recorder = nullptr;
    std::unique_ptr<CuePlayer> player;
};

// The name a cue's file is opened by when the folder holds it as `inFolder`.
QString foundName(const QString &cue, const QString &inFolder)
{
#ifdef Q_OS_WIN
    // The system itself finds the file whatever case the cue names it in.
    Q_UNUSED(inFolder);
    // mid(1) drops the leading backslash, so the cue "\applous.wav" is opened as "applous.wav"
    // whatever case the folder holds.
    return cue.mid(1);
#else
    // The folder's listing gives the name the file has.
    Q_UNUSED(cue);
    return inFolder;
#endif
}
} // namespace

TEST_F(CuePlayerTest, CueFilesAreFoundWithoutRegardToCase)
{
    struct Case {
        const char *cue;
        const char *fileInFolder;
    };
    const Case cases[] = {
        {"\\applous.WAV", "applous.WAV"},
        {"\\applous.WAV", "applous.wav"},
        {"\\applous.wav", "APPLOUS.WAV"},
        {"\\box.wav", "Box.Wav"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.cue) + " finds " + c.fileInFolder);
        // A fresh folder per case, so one case's file can never answer another case's cue.
        TestFolder folder;
        folder.write(c.fileInFolder, cues::synthesize("applous.WAV"));
        events.clear();
        player->PlayCue(c.cue);
        const QString found = foundName(c.cue, c.fileInFolder);
        // Each play stops first, then starts the name found. For the second case, on Linux the
        // start names applous.wav; on Windows it names applous.WAV.
        EXPECT_EQ(events, QStringList({"stop", "start " + found}));
        EXPECT_EQ(player->lastStartedFile(), folder.file(found));
    }
}

TEST_F(CuePlayerTest, AMissingOrUnplayableFilePlaysTheAlertSound)
{
    // Four ways to fail: box.wav is absent, wrong.wav holds text, timer.wav holds only a header,
    // and timeout.wav is a folder.
    folder.write("wrong.wav", "this is not a wave file");
    folder.write("timer.wav", QByteArray("RIFF"));
    QDir(folder.path()).mkdir("timeout.wav");
    for (const char *cue : {"\\box.wav", "\\wrong.wav", "\\timer.wav", "\\timeout.wav"}) {
        SCOPED_TRACE(cue);
        events.clear();
        player->PlayCue(cue);
        // Even a failed cue stops the older one before the alert, and nothing is recorded as last
        // started.
        EXPECT_EQ(events, QStringList({"stop", "alert"}));
        EXPECT_TRUE(player->lastStartedFile().isEmpty());
    }

    // A file the sound player itself refuses, at once or once it has loaded.
    placeCue("right.wav");
    // A refusal at start puts the alert right after the start entry.
    recorder->refuse = true;
    events.clear();
    player->PlayCue("\\right.wav");
    EXPECT_EQ(events, QStringList({"stop", "start right.wav", "alert"}));
    recorder->refuse = false;
    events.clear();
    player->PlayCue("\\right.wav");
    // Calls the handler the player installed, as a late failure. The alert follows, and the last
    // started file is cleared.
    recorder->failed();
    EXPECT_EQ(events, QStringList({"stop", "start right.wav", "alert"}));
    EXPECT_TRUE(player->lastStartedFile().isEmpty());
}

TEST_F(CuePlayerTest, ANewerCueStopsTheOlderOne)
{
    placeCue("right.wav");
    placeCue("clock2.wav");
    player->PlayCue("\\right.wav");
    player->PlayCue("\\clock2.wav");
    player->PlayCue("\\clock2.wav");
    player->PlayCue("\\box.wav"); // missing: the alert sound, and the older cue still stops
    // Repeating the same cue still stops it and starts it again.
    EXPECT_EQ(events, QStringList({"stop", "start right.wav", "stop", "start clock2.wav", "stop", "start clock2.wav",
                                   "stop", "alert"}));
}

TEST_F(CuePlayerTest, SoundOffStopsTheCueSoundingAndPlaysNoneUntilOnAgain)
{
    placeCue("right.wav");
    QStringList switched;
    QObject::connect(player.get(), &CuePlayer::soundOnChanged, [&](bool on) { switched.append(on ? "on" : "off"); });
    EXPECT_TRUE(player->soundOn());
    player->PlayCue("\\right.wav");
    player->setSoundOn(false);
    // A second switch to off emits no second signal, so switched ends as exactly "off", "on".
    player->setSoundOn(false);
    player->PlayCue("\\right.wav");
    player->PlayCue("\\box.wav"); // missing: not even the alert sound
    EXPECT_FALSE(player->soundOn());
    player->setSoundOn(true);
    player->PlayCue("\\right.wav");
    // Trace: play gives stop and start; the first switch off gives one stop. The second off and
    // both plays while off add nothing, not even an alert. Back on, the play gives stop and start.
    EXPECT_EQ(events, QStringList({"stop", "start right.wav", "stop", "stop", "start right.wav"}));
    EXPECT_EQ(switched, QStringList({"off", "on"}));
}

TEST_F(CuePlayerTest, TheCuesPresentAreLoadedAhead)
{
    placeCue("start.wav");
    placeCue("APPLOUS.wav");
    player->preloadCues();
    // Only files present are preloaded, start before applause. The applause name follows the same
    // case rule as foundName.
    EXPECT_EQ(events, QStringList({"preload start.wav", "preload " + foundName("\\applous.WAV", "APPLOUS.wav")}));
    // Eight cue texts, the same eight the table test below checks.
    EXPECT_EQ(CuePlayer::cueTexts().size(), 8);
    EXPECT_TRUE(CuePlayer::cueTexts().contains("\\applous.WAV"));
}

TEST(CuePlayerFiles, EachCueOfThePlaySoundsItsOwnFile)
{
    const std::pair<Cue, QString> cases[] = {
        {Cue::Start, "\\start.wav"},     {Cue::Box, "\\box.wav"},          {Cue::Right, "\\right.wav"},
        {Cue::Wrong, "\\wrong.wav"},     {Cue::Tick, "\\timer.wav"},       {Cue::LastTick, "\\clock2.wav"},
        {Cue::TimeOut, "\\timeout.wav"}, {Cue::Applause, "\\applous.WAV"},
    };
    // The cast prints the enum's number when a case fails.
    for (const auto &[cue, file] : cases)
        EXPECT_EQ(CuePlayer::cueText(cue), file) << static_cast<int>(cue);
}

TEST(CuePlayerBringUp, TheOutputIsMadeOnlyWhenFirstNeededAndOnce)
{
    TestFolder folder;
    folder.write("box.wav", cues::synthesize("box.wav"));
    QStringList events;
    int made = 0;
    CuePlayer player([&] {
        ++made;
        return std::make_unique<RecordingOutput>(events);
    });
    // Constructing the player calls no factory.
    EXPECT_EQ(made, 0);
    EXPECT_FALSE(player.isUp());

    player.bringUp();
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(player.isUp());
    // Bringing up preloads box.wav, the only cue present.
    EXPECT_EQ(events, QStringList({"preload box.wav"}));

    events.clear();
    player.PlayCue("\\box.wav");
    player.bringUp();
    EXPECT_EQ(made, 1);
    // A second bringUp builds nothing new, but it preloads again.
    EXPECT_EQ(events, QStringList({"stop", "start box.wav", "preload box.wav"}));
}

TEST(CuePlayerBringUp, AFirstCueBringsTheOutputUpItself)
{
    TestFolder folder;
    folder.write("start.wav", cues::synthesize("start.wav"));
    QStringList events;
    CuePlayer player([&] { return std::make_unique<RecordingOutput>(events); });
    // A first play with no bringUp creates the output itself.
    player.PlayCue("\\start.wav");
    EXPECT_EQ(events, QStringList({"stop", "start start.wav"}));
    EXPECT_EQ(player.lastStartedFile(), folder.file("start.wav"));
}

TEST(CuePlayerBringUp, WithoutAnOutputEveryCueBringsTheAlertSound)
{
    TestFolder folder;
    folder.write("box.wav", cues::synthesize("box.wav"));
    // A factory that returns a null output leaves the player up with nothing to play through.
    CuePlayer player(CuePlayer::OutputFactory([] { return std::unique_ptr<CueOutput>(); }));
    int alerts = 0;
    player.setAlertForTesting([&] { ++alerts; });
    player.bringUp();
    EXPECT_TRUE(player.isUp());
    player.PlayCue("\\box.wav");
    player.PlayCue("\\start.wav");
    // Both the present cue and the missing cue alert.
    EXPECT_EQ(alerts, 2);
    EXPECT_TRUE(player.lastStartedFile().isEmpty());
}
