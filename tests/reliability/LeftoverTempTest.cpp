#include "FileSizeLimit.h"
#include "TestFolder.h"
#include "data/QuestionBankFile.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {
const QByteArray kBank = "태초에;창세기;1;1;\r\n\r\n";
// What a save killed part-way leaves: the start of a bank under the writer's mark.
const QByteArray kCutOff = "태초에;창세";

QStringList entries(const TestFolder &folder)
{
    return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}
} // namespace

// A save cut off by a kill leaves its temporary file. The next start does not
// read it, and the next save of that file removes it, and only it: leftovers of
// other files and the operator's own copies stay.
TEST(LeftoverTemp, TheNextStartIgnoresItAndTheNextSaveOfThatFileRemovesIt)
{
    TestFolder folder;
    folder.write("Bible.KVD", cp949(QString::fromUtf8(kBank)));
    folder.write("Bible.KVD.korvanel-AbCdEf", cp949(QString::fromUtf8(kCutOff)));
    folder.write("Bible.KVD.korvanel-QwErTy", QByteArray());
    const QStringList untouched{"Bible.KVD.backup", "Bible.KVD.korvanel-old", "QST.KVD.korvanel-AbCdEf",
                                "bible.kvd.korvanel-AbCdEf"};
    for (const QString &name : untouched)
        folder.write(name, "the operator's;own;1;1;\r\n");

    const BankRows loaded = loadBank(folder.file("Bible.KVD"));
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_EQ(loaded[0].entry.book, QString::fromUtf8("창세기"));

    ASSERT_TRUE(saveBank(folder.file("Bible.KVD"), loaded).ok);
    QStringList expected = untouched;
    expected.append("Bible.KVD");
    expected.sort();
    EXPECT_EQ(entries(folder), expected);
    EXPECT_EQ(folder.read("Bible.KVD"), cp949(QString::fromUtf8(kBank)));
}

// A save that fails part-way (the disk full) removes its own temporary file and
// leaves the former file whole, whether the failure comes while writing a large
// bank or only when a small one is flushed.
TEST(LeftoverTemp, ASaveThatFailsPartWayLeavesNothingBeside)
{
    for (const int rows : {5000, 40}) {
        SCOPED_TRACE(rows);
        TestFolder folder;
        const BankRows small{{bankSequenceNumber(0), {"태초에", "창세기", "1", "1"}}};
        ASSERT_TRUE(saveBank(folder.file("Bible.KVD"), small).ok);
        const QByteArray former = folder.read("Bible.KVD");

        BankRows bank;
        for (int n = 0; n < rows; ++n)
            bank.append({bankSequenceNumber(n), {QString("말씀 %1").arg(n), "책", "1", "1"}});
        WriteResult result;
        {
            FileSizeLimit diskFull(100);
            result = saveBank(folder.file("Bible.KVD"), bank);
        }
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.reason.isEmpty());
        EXPECT_EQ(folder.read("Bible.KVD"), former);
        EXPECT_EQ(entries(folder), QStringList{"Bible.KVD"});
    }
}
