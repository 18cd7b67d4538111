/*
 * Runs the asset generator tool as a child process to place the sample files in a scratch folder.
 * It then compares each placed file with its source in the samples folder, after LF becomes CRLF
 * and the text passes through cp949. The first test runs the tool twice and checks that the second
 * run keeps files the operator changed or renamed and restores only a deleted one. The second test
 * loads the placed files, saves them to a second folder and expects the same bytes, then checks
 * each question's cells.
 */
#include "ScratchFolder.h"
#include "data/QuestionBankFile.h"
#include "data/QuestionSetFile.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>

namespace {
const QString kSamples = QStringLiteral(QT_TESTCASE_SOURCEDIR "/../samples");
// The tests check that this path is executable before running it, so an unbuilt tool fails with a
// message instead of showing up as a -1 exit code.
const QString kAssetgen = QStringLiteral(QT_TESTCASE_BUILDDIR "/../src/programfolder/korvanel-assetgen");

// Places the samples as the build does; the exit code of the tool.
int placeSamples(const QString &folder)
{
    QProcess tool;
    tool.start(kAssetgen, {"samples", kSamples, folder});
    // A run longer than 60 seconds counts as failure, the same as a crash.
    if (!tool.waitForFinished(60000))
        return -1;
    // The exit code counts only on a normal exit, so a crashed tool gives -1 whatever code it
    // left.
    return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
}

QByteArray sampleAsWritten(const QString &name)
{
    // The source of "QST.KVD" is "QST.KVD.txt" in the samples folder.
    QFile file(QDir(kSamples).filePath(name + ".txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Every LF becomes CRLF, so the sources are compared as LF-only text; if the file cannot be
    // opened the result is empty and cannot match a placed file.
    return cp949(QString::fromUtf8(file.readAll()).replace("\n", "\r\n"));
}

bool isNumber(const QString &text)
{
    // The pattern is anchored and built once: "16" and "023" pass, while "", "2-3" and " 4" fail.
    static const QRegularExpression digits("^[0-9]+$");
    return digits.match(text).hasMatch();
}
} // namespace

TEST(SampleFiles, TheBuildPlacesTheSamplesButNeverOverwritesTheOperatorsFiles)
{
    ASSERT_TRUE(QFileInfo(kAssetgen).isExecutable()) << "build korvanel-assetgen first: " << kAssetgen.toStdString();
    ScratchFolder folder;
    ASSERT_EQ(placeSamples(folder.path()), 0);
    for (const char *name : {"QST.KVD", "QST2.KVD", "Bible.KVD"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(folder.read(name), sampleAsWritten(name));
        // The written form ends its last row with CRLF and then has an empty line, so every file
        // must end in two line ends.
        EXPECT_TRUE(folder.read(name).endsWith("\r\n\r\n"));
    }

    // The operator's work: a changed set, a name set saved in lower case, a deleted bank.
    const QByteArray mine = cp949("내 구절;책;1;1;\r\n\r\n");
    folder.write("QST.KVD", mine);
    // The upper-case file is removed before the lower-case one is written, so only the lower-case
    // spelling is left even where file names ignore case.
    QDir(folder.path()).remove("QST2.KVD");
    folder.write("qst2.kvd", mine);
    QDir(folder.path()).remove("Bible.KVD");

    ASSERT_EQ(placeSamples(folder.path()), 0);
    EXPECT_EQ(folder.read("QST.KVD"), mine);
    EXPECT_EQ(folder.read("qst2.kvd"), mine);
    // The tool must treat the lower-case name as the operator's file and must not place a second
    // copy under the upper-case name.
    EXPECT_FALSE(folder.exists("QST2.KVD"));
    // A deleted file is the only one placed again.
    EXPECT_EQ(folder.read("Bible.KVD"), sampleAsWritten("Bible.KVD"));
}

TEST(SampleFiles, SamplesReadAndWriteBackByteForByteAndHoldPlayableQuestions)
{
    ASSERT_TRUE(QFileInfo(kAssetgen).isExecutable()) << "build korvanel-assetgen first: " << kAssetgen.toStdString();
    ScratchFolder placed;
    ASSERT_EQ(placeSamples(placed.path()), 0);
    QuizGlobals globals;
    // Both set files load into one QuizGlobals, which fills verseTable and nameTable.
    loadQuestionSets(placed.file("QST.KVD"), placed.file("QST2.KVD"), globals);
    const BankRows bank = loadBank(placed.file("Bible.KVD"));

    ScratchFolder rewritten;
    ASSERT_TRUE(saveVerseSet(rewritten.file("QST.KVD"), globals.verseTable).ok);
    ASSERT_TRUE(saveNameSet(rewritten.file("QST2.KVD"), globals.nameTable).ok);
    ASSERT_TRUE(saveBank(rewritten.file("Bible.KVD"), bank).ok);
    // The load and save round trip must give back every byte, including line ends and the trailing
    // empty line.
    for (const char *name : {"QST.KVD", "QST2.KVD", "Bible.KVD"})
        EXPECT_EQ(rewritten.read(name), placed.read(name)) << name;

    for (const VerseEntry &entry : globals.verseTable) {
        SCOPED_TRACE(entry.verseText.toStdString());
        EXPECT_FALSE(entry.verseText.isEmpty());
        EXPECT_FALSE(entry.book.isEmpty());
        EXPECT_TRUE(isNumber(entry.chapter) && isNumber(entry.verse));
        const bool inBank =
            std::any_of(bank.begin(), bank.end(), [&](const BankRow &row) { return row.entry == entry; });
        EXPECT_TRUE(inBank) << "each sample question is also in the sample bank";
    }
    for (const QString &names : globals.nameTable) {
        SCOPED_TRACE(names.toStdString());
        // As the editor writes it: twelve words, each followed by ";".
        const QStringList words = names.split(u';');
        // Twelve words, each ending in ";", split into 13 pieces, and the last piece is empty.
        ASSERT_EQ(words.size(), 13);
        EXPECT_TRUE(words.last().isEmpty());
        EXPECT_EQ(std::count_if(words.begin(), words.end() - 1, [](const QString &w) { return !w.isEmpty(); }), 12);
    }
    // Both bounds are inclusive, so a bank of 35 to 50 rows passes.
    EXPECT_GE(bank.size(), 35);
    EXPECT_LE(bank.size(), 50);
    for (const BankRow &row : bank) {
        SCOPED_TRACE(row.entry.verseText.toStdString());
        EXPECT_FALSE(row.entry.verseText.isEmpty());
        EXPECT_TRUE(isNumber(row.entry.chapter) && isNumber(row.entry.verse));
    }
}
