/*
 * Checks the teams file: the bytes saveTeams writes, a name that loses its ";", scores that are
 * negative or zero, an empty team list written as an empty file, and the lines parseTeams skips.
 */
#include "data/TeamsFile.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

TEST(TeamsFile, TeamsAreKeptInCodePage949WithCrLfAndReadBack)
{
    ScratchFolder folder;
    // One name holds ";" and the scores cover positive, negative and zero.
    const TeamRecords teams{{"사랑팀", 97}, {"믿음;팀", -15}, {"소망팀", 0}};
    ASSERT_TRUE(saveTeams(folder.file(kTeamsFileName), teams).ok);
    EXPECT_EQ(folder.read(kTeamsFileName), cp949("사랑팀;97;\r\n믿음팀;-15;\r\n소망팀;0;\r\n"))
        << "a \";\" would split the name: it is left out";
    const TeamRecords read = loadTeams(folder.file(kTeamsFileName));
    ASSERT_EQ(read.size(), 3);
    // Reading back gives the stripped name, not the one that was saved.
    EXPECT_EQ(read[1], (TeamRecord{"믿음팀", -15}));
    EXPECT_EQ(read[0], teams[0]);

    // Team mode off: an empty file, no teams.
    ASSERT_TRUE(saveTeams(folder.file(kTeamsFileName), {}).ok);
    EXPECT_TRUE(folder.read(kTeamsFileName).isEmpty());
    EXPECT_TRUE(loadTeams(folder.file(kTeamsFileName)).isEmpty());
    EXPECT_TRUE(loadTeams(folder.file("없는.KVD")).isEmpty());
}

TEST(TeamsFile, LinesThatAreNotANameAndAWholeNumberArePassedOver)
{
    struct Case {
        const char *text;
        TeamRecords expected;
    };
    const Case cases[] = {
        {"가;1;\r\n\r\n나;2;", {{"가", 1}, {"나", 2}}},
        {"가;\r\n;5;\r\n다;x;\r\n라;3.5;\r\n마; 7 ;", {{"마", 7}}},
        {"사랑팀;120;덧붙인 것;\n믿음팀;-173;", {{"사랑팀", 120}, {"믿음팀", -173}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(parseTeams(QString::fromUtf8(c.text)), c.expected) << c.text;
}
