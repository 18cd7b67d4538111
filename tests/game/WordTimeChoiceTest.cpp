/*
 * Checks how the settings strip's speed box switches between speeds and word times while an
 * EachOnOwnPlay exists, for both game modes, and how WordTimeKeeper reads the word time from the
 * settings file and keeps the chosen one for a later run. The first test holds the EachOnOwnPlay
 * in an optional so the box can be seen before, during and after its life. The second writes
 * scratch settings files and closes each session and keeper in its own scope before the file is
 * read back.
 */
#include "RecordedCues.h"
#include "SampleVerses.h"
#include "ScratchFolder.h"
#include "data/QuizGlobals.h"
#include "data/SettingsFile.h"
#include "game/GameScreen.h"
#include "game/SettingsStrip.h"
#include "game/WordTimeKeeper.h"
#include "play/EachOnOwnGame.h"
#include "play/EachOnOwnPlay.h"
#include "play/GameSession.h"

#include <QComboBox>
#include <QLabel>
#include <gtest/gtest.h>

#include <optional>

namespace {

// Lists the box's item texts in order, so whole lists can be compared at once.
QStringList itemsOf(const QComboBox &list)
{
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items.append(list.itemText(i));
    return items;
}

} // namespace

// While every child answers on their own phone, the speed box offers how long each word
// stays, and the time chosen there is each word's passage; back to the board's own
// play, it offers the speeds again with the speed as it was.
TEST(WordTimeChoice, TheSpeedBoxOffersTheWordTimesWhileEachAnswersOnTheirOwn)
{
    for (const GameMode mode : {GameMode::Verse, GameMode::Name}) {
        const bool verse = mode == GameMode::Verse;
        SCOPED_TRACE(verse ? "verse" : "name");
        QuizGlobals globals;
        globals.verseTable[0] = sampleVerses::kThreeWords;
        globals.nameTable[0] = QStringLiteral("아브라함;이삭;야곱;");
        RecordedCues cues;
        GameSession session(mode, globals, cues);
        GameScreen screen(session, ScreenRole::Operator);
        QComboBox &box = *screen.settings().speedList();
        QLabel &caption = *screen.settings().speedCaption();
        const QStringList speeds{"30Km", "60Km", "100Km"};
        // Speed item 2 is chosen before the each-on-own play exists, so the test can see it left
        // alone and offered again afterwards.
        box.setCurrentIndex(2);
        ASSERT_EQ(itemsOf(box), speeds);

        // The game reads its time from now, which stays 0 throughout.
        qint64 now = 0;
        EachOnOwnGame game([&now] { return now; }, [] { return 0.0; });
        // Held in an optional so reset() can destroy the play mid-test, which must give the box
        // back its speeds.
        std::optional<EachOnOwnPlay> each(std::in_place, game, session);
        EXPECT_EQ(itemsOf(box), (QStringList{"5초", "8초", "12초", "20초"}));
        EXPECT_EQ(box.currentText(), "8초") << "eight seconds unless chosen";
        EXPECT_EQ(caption.text(), verse ? "풀이시간" : "시간");

        // Item 2 (12초) sets wordSeconds to 12 and leaves speed at 2; edit text that names no time
        // keeps the 12.
        box.setCurrentIndex(2);
        EXPECT_EQ(session.play().wordSeconds(), 12);
        EXPECT_EQ(session.play().speed(), 2) << "the speed is not touched";
        box.setEditText(QStringLiteral("아무거나"));
        EXPECT_EQ(session.play().wordSeconds(), 12) << "text that names no time keeps the time";

        QList<qint64> passages;
        QObject::connect(&game, &EachOnOwnGame::wordSetOff, &game,
                         [&](int, int, const QList<int> &, qint64 passage) { passages.append(passage); });
        // With a seat taken and a question started, the one word set off carries a passage of
        // 12'000, the chosen 12 seconds times 1000.
        game.seat(1, -1);
        ASSERT_TRUE(session.chooseQuestion(0));
        ASSERT_TRUE(session.start());
        ASSERT_EQ(passages.size(), 1);
        EXPECT_EQ(passages[0], 12'000);
        // The play is halted and reset before the each-on-own play is destroyed.
        session.play().halt();
        session.play().reset();

        each.reset();
        EXPECT_EQ(itemsOf(box), speeds);
        EXPECT_EQ(box.currentIndex(), 2);
        EXPECT_EQ(caption.text(), verse ? "이동속도" : "속도");
        // Back on speeds, item 0 sets speed 0 and leaves the word time at 12.
        box.setCurrentIndex(0);
        EXPECT_EQ(session.play().speed(), 0);
        EXPECT_EQ(session.play().wordSeconds(), 12);
    }
}

// The time chosen is kept with the other settings for the next run; a file from
// before there was a choice, or with a time not offered, gives eight seconds.
TEST(WordTimeChoice, TheTimeChosenIsKeptWithTheOtherSettings)
{
    ScratchFolder folder;
    const QString path = folder.file(QString::fromLatin1(kSettingsFileName));
    // A settings file without WordSeconds; the keeper must read it without writing anything.
    const QByteArray older = "PhoneAddress;192.168.0.23;\r\nSound;Off;\r\n";
    folder.write(QString::fromLatin1(kSettingsFileName), older);
    QuizGlobals globals;
    RecordedCues cues;
    {
        GameSession session(GameMode::Verse, globals, cues);
        WordTimeKeeper keeper(session.play(), path);
        EXPECT_EQ(session.play().wordSeconds(), 8);
        EXPECT_EQ(folder.read(QString::fromLatin1(kSettingsFileName)), older) << "reading writes nothing";
        session.setWordSeconds(20);
    }
    // The file now holds WordSeconds 20 and still keeps the Sound and PhoneAddress entries.
    const Settings kept = loadSettings(path);
    EXPECT_EQ(kept.value(QStringLiteral("WordSeconds")), "20");
    EXPECT_EQ(kept.value(QStringLiteral("Sound")), "Off");
    EXPECT_EQ(kept.value(QStringLiteral("PhoneAddress")), "192.168.0.23");
    {
        GameSession session(GameMode::Name, globals, cues);
        WordTimeKeeper keeper(session.play(), path);
        EXPECT_EQ(session.play().wordSeconds(), 20) << "the next run, either game";
    }

    // 7 is not one of the offered 5, 8, 12 and 20 seconds, so the keeper falls back to 8.
    folder.write(QString::fromLatin1(kSettingsFileName), "WordSeconds;7;\r\n");
    GameSession session(GameMode::Verse, globals, cues);
    WordTimeKeeper keeper(session.play(), path);
    EXPECT_EQ(session.play().wordSeconds(), 8);
}
