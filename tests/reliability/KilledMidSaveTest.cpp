#include "TestFolder.h"
#include "data/CodePage.h"
#include "data/QuestionBankFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <random>
#include <thread>

namespace {

// Set in the child: the bank file it saves until it is killed.
constexpr const char *kChildBankVariable = "KORVANEL_SAVE_UNTIL_KILLED";
// How many times the child is killed; more with KORVANEL_KILLS.
constexpr int kDefaultKills = 120;
constexpr unsigned kSeed = 949;

BankRows bankOf(qsizetype count, const QString &word)
{
    BankRows rows;
    rows.reserve(count);
    for (qsizetype n = 0; n < count; ++n)
        rows.append({bankSequenceNumber(n),
                     {QStringLiteral("%1 %2 태초에 하나님이 천지를 창조하시니라").arg(word).arg(n),
                      QStringLiteral("창세기"), QString::number(n % 50 + 1), QString::number(n % 31 + 1)}});
    return rows;
}

// Two banks of different lengths, so that any mixture or stub differs from both.
BankRows olderBank()
{
    return bankOf(30000, QStringLiteral("옛"));
}

BankRows newerBank()
{
    return bankOf(27000, QStringLiteral("새로운"));
}

[[noreturn]] void saveUntilKilled(const QString &path)
{
    const BankRows banks[2] = {newerBank(), olderBank()};
    std::fputs("saving\n", stdout);
    std::fflush(stdout);
    for (unsigned long n = 0;; ++n) {
        if (!saveBank(path, banks[n % 2]).ok)
            std::fputs("save failed\n", stdout);
        else
            std::fputs("saved\n", stdout);
        std::fflush(stdout);
    }
}

bool waitForLine(QProcess &child, const QByteArray &line, QByteArray &output)
{
    while (!output.contains(line + '\n')) {
        if (!child.waitForReadyRead(30000))
            return false;
        output += child.readAllStandardOutput();
    }
    return true;
}

int killCount()
{
    bool ok = false;
    const int kills = qEnvironmentVariableIntValue("KORVANEL_KILLS", &ok);
    return ok && kills > 0 ? kills : kDefaultKills;
}

QStringList folderEntries(const TestFolder &folder)
{
    return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

// A child process saves a large bank over and over, alternating two contents, and
// is killed at a random moment, again and again. After every kill the file is one
// of the two contents, whole, the next start loads it, and the next save leaves
// nothing beside the file.
TEST(KilledMidSave, TheBankIsTheOldOrTheNewWholeAndTheNextSaveLeavesNothingBeside)
{
    if (qEnvironmentVariableIsSet(kChildBankVariable))
        saveUntilKilled(qEnvironmentVariable(kChildBankVariable));

    TestFolder folder;
    const QString bank = folder.file("Bible.KVD");
    const BankRows older = olderBank();
    const BankRows newer = newerBank();
    const QByteArray olderBytes = codepage::encode949(bankText(older));
    const QByteArray newerBytes = codepage::encode949(bankText(newer));
    ASSERT_TRUE(saveBank(bank, older).ok);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kChildBankVariable, bank);
    std::mt19937 random(kSeed);
    // One save of this bank takes some milliseconds; the moments spread over a few saves.
    std::uniform_int_distribution<int> moment(0, 80000);

    const int kills = killCount();
    int cutShort = 0;
    int savesFinished = 0;
    for (int round = 0; round < kills; ++round) {
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::SeparateChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=KilledMidSave.*")});
        QByteArray output;
        ASSERT_TRUE(waitForLine(child, "saving", output)) << "the child never started saving";
        // The moment of the kill is what this test varies, so here a wait is the point.
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        ASSERT_EQ(::kill(static_cast<pid_t>(child.processId()), SIGKILL), 0);
        ASSERT_TRUE(child.waitForFinished(30000));
        output += child.readAllStandardOutput();
        ASSERT_FALSE(output.contains("save failed\n"));
        savesFinished += int(output.count("saved\n"));

        const QByteArray now = folder.read("Bible.KVD");
        ASSERT_TRUE(now == olderBytes || now == newerBytes)
            << "after kill " << round + 1 << " the bank holds " << now.size() << " bytes, neither " << olderBytes.size()
            << " nor " << newerBytes.size();
        const BankRows loaded = loadBank(bank);
        ASSERT_TRUE(loaded == older || loaded == newer) << "after kill " << round + 1;
        if (folderEntries(folder) != QStringList{"Bible.KVD"})
            ++cutShort;

        ASSERT_TRUE(saveBank(bank, older).ok);
        ASSERT_EQ(folderEntries(folder), QStringList{"Bible.KVD"}) << "after kill " << round + 1;
    }
    std::cout << "[ KILLS    ] " << kills << " kills survived; " << cutShort
              << " cut a save short and left its temporary file; " << savesFinished
              << " saves finished between the kills" << std::endl;
    RecordProperty("kills", kills);
    RecordProperty("savesCutShort", cutShort);
    EXPECT_GT(savesFinished, 0);
}
