#include "TestFolder.h"

#include "services/ProgramFolder.h"
#include "services/QuestionFolder.h"

#include <QCoreApplication>

TestFolder::TestFolder()
    : m_previous(ProgramFolder::path() == QCoreApplication::applicationDirPath() ? QString() : ProgramFolder::path())
{
    ProgramFolder::setPathForTesting(path());
    // Where the question files live is decided now, while the folder may be written,
    // as a start would: a test that makes it read-only later sees failed writes.
    QuestionFolder::path();
}

TestFolder::~TestFolder()
{
    ProgramFolder::setPathForTesting(m_previous);
}
