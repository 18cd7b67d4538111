/*
 * Tests that a SoundKeeper attached to a cue player reads the saved sound switch from the settings
 * file when constructed, and writes each later switch back. The file is CP949 with
 * semicolon-separated fields and CRLF line ends, and other lines are kept.
 */
#include "services/SoundKeeper.h"
#include "SilentCueOutput.h"
#include "TestFolder.h"
#include "data/SettingsFile.h"
#include "services/CueOutput.h"
#include "services/CuePlayer.h"

#include <gtest/gtest.h>

namespace {
std::unique_ptr<CuePlayer> makePlayer()
{
    // A silent output, so the player runs without sounding anything.
    return std::make_unique<CuePlayer>(std::make_unique<SilentCueOutput>());
}
} // namespace

TEST(SoundKeeper, OnlyAKeptOffSilencesTheCues)
{
    struct Case {
        const char *file; // null: no file
        bool soundOn;
    };
    const Case cases[] = {
        {nullptr, true},           {"", true},
        {"Sound;Off;\r\n", false}, {"Other;1;\r\nSound;Off;", false},
        {"Sound;On;\r\n", true},   {"Sound;;\r\nSound;아마도;\r\n", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file ? c.file : "no file");
        TestFolder folder;
        if (c.file)
            folder.write(kSettingsFileName, cp949(QString::fromUtf8(c.file)));
        auto cues = makePlayer();
        SoundKeeper keeper(*cues, folder.file(kSettingsFileName));
        // Only a Sound line reading Off turns sound off, even without a trailing line end. No
        // file, an empty file, an empty value or an unknown value all leave sound on.
        EXPECT_EQ(cues->soundOn(), c.soundOn);
    }
}

TEST(SoundKeeper, EachSwitchIsWrittenAndTheNextRunFindsIt)
{
    TestFolder folder;
    folder.write(kSettingsFileName, cp949("Other;값;\r\n"));
    {
        auto cues = makePlayer();
        SoundKeeper keeper(*cues, folder.file(kSettingsFileName));
        // Reading at construction writes nothing back.
        EXPECT_EQ(folder.read(kSettingsFileName), cp949("Other;값;\r\n")) << "nothing written before a switch";
        cues->setSoundOn(false);
        EXPECT_EQ(folder.read(kSettingsFileName), cp949("Other;값;\r\nSound;Off;\r\n")) << "other settings stay";
    }
    auto cues = makePlayer();
    SoundKeeper keeper(*cues, folder.file(kSettingsFileName));
    EXPECT_FALSE(cues->soundOn());
    cues->setSoundOn(true);
    // Switching on replaces the Sound line in place rather than adding a second one.
    EXPECT_EQ(folder.read(kSettingsFileName), cp949("Other;값;\r\nSound;On;\r\n"));
}
