/*
 * Generates the Bible-size bank once and writes it into a temporary folder twice, as the bank file
 * and as the floor's file. It then points the program folder there, and the destructor points it
 * back.
 */
#include "BankFixture.h"

#include "BenchCheck.h"
#include "BibleBank.h"
#include "data/CodePage.h"
#include "services/ProgramFolder.h"

// Members initialise in declaration order, so the rows exist before their text, and the text
// exists before its bytes.
BankFixture::BankFixture()
    : m_previousFolder(ProgramFolder::path()), m_rows(bibleBank::rows()), m_text(bankText(m_rows)),
      m_bytes(codepage::encode949(m_text))
{
    benchCheck(m_dir.isValid(), "no temporary folder");
    benchCheck(m_rows.size() == bibleBank::kRowCount, "the generated bank has the wrong row count");
    benchCheck(saveBank(bankPath(), m_rows).ok, "cannot write the generated bank");
    benchCheck(saveBank(floorPath(), m_rows).ok, "cannot write the floor's file");
    ProgramFolder::setPathForTesting(folder());
}

BankFixture::~BankFixture()
{
    // Restores the program folder that was saved before the constructor changed it.
    ProgramFolder::setPathForTesting(m_previousFolder);
}

QString BankFixture::bankPath() const
{
    return m_dir.filePath(QStringLiteral("Bible.KVD"));
}

QString BankFixture::floorPath() const
{
    return m_dir.filePath(QStringLiteral("Floor.KVD"));
}
