/*
 * Checks the settings file: the bytes saveSettings writes, the ";" that gets stripped from names
 * and values, an empty result for a missing file, and the lines parseSettings skips or overrides.
 */
#include "data/SettingsFile.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

TEST(SettingsFile, SettingsAreKeptInCodePage949WithCrLfInTheOrderOfTheirNames)
{
    ScratchFolder folder;
    // Both the name and the value of the second pair hold ";", the field separator.
    const Settings settings{{"Sound", "Off"}, {"말;씀", "하나;님"}};
    ASSERT_TRUE(saveSettings(folder.file(kSettingsFileName), settings).ok);
    EXPECT_EQ(folder.read(kSettingsFileName), cp949("Sound;Off;\r\n말씀;하나님;\r\n"))
        << "a \";\" would split the line: it is left out";
    EXPECT_EQ(loadSettings(folder.file(kSettingsFileName)), (Settings{{"Sound", "Off"}, {"말씀", "하나님"}}));
    // A missing file gives empty settings, not an error.
    EXPECT_TRUE(loadSettings(folder.file("없는.KVD")).isEmpty());
}

TEST(SettingsFile, LinesWithoutANameAndAValueArePassedOverAndALaterLineWins)
{
    struct Case {
        const char *text;
        Settings expected;
    };
    const Case cases[] = {
        {"", {}},
        {"Sound;Off;\r\n\r\nSize;2;", {{"Sound", "Off"}, {"Size", "2"}}},
        {"Sound;\r\n;Off;\r\nSound;;\r\n 소리 ; 켬 ;덧붙인 것;\n", {{"소리", "켬"}}},
        {"Sound;On;\r\nSound;Off;\r\n", {{"Sound", "Off"}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(parseSettings(QString::fromUtf8(c.text)), c.expected) << c.text;
}
