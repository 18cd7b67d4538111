/*
 * Checks that wordTime::fromText turns a kept text, spaces trimmed, into one of the four offered
 * seconds and falls back to eight for anything else, and that choiceIndex puts kDefaultSeconds at
 * 1 and gives -1 for 9.
 */
#include "play/WordTime.h"

#include <QString>
#include <gtest/gtest.h>

TEST(WordTime, AKeptTimeIsOneOfTheChoicesOrElseTheUsualEightSeconds)
{
    struct Case {
        const char *kept;
        int seconds;
    };
    const Case cases[] = {
        {"5", 5},    {"8", 8},     {"12", 12},
        {"20", 20},  {" 12 ", 12}, // the four offered
        {"", 8},     {"7", 8},     {"0", 8},
        {"-5", 8},   {"120", 8}, // none offered: a file from before, or edited
        {"12초", 8}, {"abc", 8},   {"2147483648", 8},
    };
    for (const Case &c : cases)
        EXPECT_EQ(wordTime::fromText(QString::fromUtf8(c.kept)), c.seconds) << '"' << c.kept << '"';
    EXPECT_EQ(wordTime::choiceIndex(wordTime::kDefaultSeconds), 1);
    EXPECT_EQ(wordTime::choiceIndex(9), -1);
}
