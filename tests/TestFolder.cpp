#include "TestFolder.h"

#include "data/CodePage.h"
#include "services/ProgramFolder.h"
#include "services/QuestionFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

TestFolder::TestFolder()
    : m_previous(ProgramFolder::path() == QCoreApplication::applicationDirPath() ? QString() : ProgramFolder::path())
{
    ProgramFolder::setPathForTesting(m_dir.path());
    // Where the question files live is decided now, while the folder may be written,
    // as a start would: a test that makes it read-only later sees failed writes.
    QuestionFolder::path();
}

TestFolder::~TestFolder()
{
    ProgramFolder::setPathForTesting(m_previous);
}

QString TestFolder::file(const QString &name) const
{
    return QDir(m_dir.path()).filePath(name);
}

void TestFolder::write(const QString &name, const QByteArray &bytes) const
{
    QFile f(file(name));
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

QByteArray TestFolder::read(const QString &name) const
{
    QFile f(file(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool TestFolder::exists(const QString &name) const
{
    return QFile::exists(file(name));
}

QByteArray cp949(const QString &text)
{
    return codepage::encode949(text);
}
