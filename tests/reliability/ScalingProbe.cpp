#include "BadFileCases.h"
#include "TestFolder.h"
#include "data/QuestionBankFile.h"
#include "data/QuestionSetFile.h"

#include <QFile>
#include <gtest/gtest.h>

#include <iostream>
#include <malloc.h>

namespace {

qint64 statusKilobytes(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Starts counting the peak memory again from what is in use now.
void resetPeakMemory()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

} // namespace

// Not part of the suite: tests/reliability/scaling-check runs it at two sizes,
// under callgrind to count the instructions of the load or save alone, and plainly
// for the memory the load adds, and compares the two sizes.
TEST(ScalingProbe, DISABLED_LoadOrSaveOneFile)
{
    const QString kind = qEnvironmentVariable("KORVANEL_PROBE_KIND");
    const qsizetype size = qEnvironmentVariableIntValue("KORVANEL_PROBE_SIZE");
    ASSERT_GT(size, 0);
    TestFolder folder;
    BankRows rows;
    if (kind == "bank") {
        folder.write("Bible.KVD", bankOfLines(size));
    } else if (kind == "line") {
        folder.write("QST.KVD", longLine(size));
    } else if (kind == "save") {
        folder.write("Bible.KVD", bankOfLines(size));
        rows = loadBank(folder.file("Bible.KVD"));
    } else {
        FAIL() << "KORVANEL_PROBE_KIND is bank, line or save";
    }

    // What the allocator kept from the set-up goes back to the system first, so the
    // peak counts what the load or save needs, not how much of it old free blocks held.
    malloc_trim(0);
    const qint64 before = statusKilobytes("VmRSS");
    resetPeakMemory();
    if (kind == "bank") {
        EXPECT_EQ(loadBank(folder.file("Bible.KVD")).size(), size);
    } else if (kind == "line") {
        QuizGlobals globals;
        loadQuestionSets(folder.file("QST.KVD"), folder.file("QST2.KVD"), globals);
        EXPECT_GE(globals.verseTable[0].verseText.size(), size / 2);
    } else {
        EXPECT_TRUE(saveBank(folder.file("Bible.KVD"), rows).ok);
    }
    std::cout << "probe " << kind.toStdString() << ' ' << size << " added-peak-kb " << statusKilobytes("VmHWM") - before
              << std::endl;
}
