/*
 * Feeds each damaged-file case straight to loadQuestionSets and loadBank, without the app. The
 * tables are filled beforehand with sentinel values, so a row that a file does not supply must
 * visibly keep its sentinel. The loaded verse table, name table and bank rows are each compared
 * with what ExpectedTables derives from the case's lines.
 */
#include "BadFileCases.h"
#include "ExpectedTables.h"
#include "LoadWatchdog.h"
#include "OrdinaryUserRights.h"
#include "TestFolder.h"
#include "data/QuestionBankFile.h"
#include "data/QuestionSetFile.h"

#include <QFile>
#include <gtest/gtest.h>

#include <optional>

namespace {

// The sentinels differ from every line any case can give, so a row that was kept cannot pass for
// one that was loaded.
const VerseEntry kFormer{"former verse", "former book", "former chapter", "former number"};
const QString kFormerNames = QStringLiteral("former;names;");

class BadFile : public ::testing::TestWithParam<BadFileCase> {};

} // namespace

// Each damaged file loads into exactly the tables and rows the line rules give,
// over tables that already held something (what a missing line must keep).
TEST_P(BadFile, LoadsWhatTheLineRulesGive)
{
    const BadFileCase &badFile = GetParam();
    TestFolder folder;
    badFile.place(folder);
    const QStringList lines = badFile.lines();

    QuizGlobals globals;
    globals.verseTable.fill(kFormer);
    globals.nameTable.fill(kFormerNames);
    BankRows bank;
    {
        std::optional<OrdinaryUserRights> ordinaryUser;
        if (badFile.asOrdinaryUser) {
            ordinaryUser.emplace();
            // The probe makes sure the permission removal really holds under the ordinary-user
            // rights; without it, a case that can still be read would test nothing.
            QFile probe(folder.file("QST.KVD"));
            ASSERT_FALSE(probe.open(QIODevice::ReadOnly)) << "the file was meant to be unreadable";
        }
        LoadWatchdog watchdog(120);
        // Both set files load into globals, while the bank comes back separately as rows.
        loadQuestionSets(folder.file("QST.KVD"), folder.file("QST2.KVD"), globals);
        bank = loadBank(folder.file("Bible.KVD"));
    }

    EXPECT_EQ(firstVerseDifference(globals.verseTable, expectedVerseTable(lines, kFormer)), "");
    EXPECT_EQ(firstNameDifference(globals.nameTable, expectedNameTable(lines, kFormerNames)), "");
    // The bank is checked against every non-blank line, not just the first ten.
    EXPECT_EQ(firstBankDifference(bank, lines), "");
}

INSTANTIATE_TEST_SUITE_P(Reliability, BadFile, ::testing::ValuesIn(badFileCases()),
                         [](const ::testing::TestParamInfo<BadFileCase> &info) { return info.param.name; });
