#include "services/QuestionFolder.h"

#include "services/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {
const QStringList kQuestionFiles{QStringLiteral("QST.KVD"), QStringLiteral("QST2.KVD"), QStringLiteral("Bible.KVD")};

bool isInstalledFolder(const QString &folder)
{
#ifdef Q_OS_WIN
    Q_UNUSED(folder);
    return false;
#else
    return QDir::cleanPath(folder).startsWith(QStringLiteral("/usr/"));
#endif
}

#ifndef Q_OS_WIN
// As the file writes judge it: a folder without any write permission is read-only,
// also for an administrator; otherwise this user's rights decide.
bool mayWrite(const QString &folder)
{
    const QFile::Permissions write = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    if (!(QFileInfo(folder).permissions() & write))
        return false;
    return ::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK, AT_EACCESS) == 0;
}
#endif

struct Decision {
    QString programFolder;
    QString dataHome;
    QString home;
    QString questionFolder;
};
} // namespace

QString QuestionFolder::choose(const Situation &s)
{
    if (s.programFolderWritable && !isInstalledFolder(s.programFolder))
        return s.programFolder;
    // A relative XDG_DATA_HOME is not to be used (XDG Base Directory rules).
    const QString dataHome =
        QDir::isAbsolutePath(s.xdgDataHome) ? s.xdgDataHome : QDir(s.home).filePath(".local/share");
    return QDir::cleanPath(QDir(dataHome).filePath(QStringLiteral("korvanel")));
}

QString QuestionFolder::path()
{
    const QString program = ProgramFolder::path();
#ifdef Q_OS_WIN
    // The program's own folder, as it always was there.
    return program;
#else
    // Decided once for a program folder and user, so that the files never move to another
    // folder during a run (a folder made read-only meanwhile fails the save instead).
    static Decision decided;
    const Decision now{program, qEnvironmentVariable("XDG_DATA_HOME"), QDir::homePath(), {}};
    if (decided.programFolder != now.programFolder || decided.dataHome != now.dataHome || decided.home != now.home) {
        decided = now;
        decided.questionFolder = choose({program, mayWrite(program), now.dataHome, now.home});
    }
    return decided.questionFolder;
#endif
}

QString QuestionFolder::file(const QString &name)
{
    return ProgramFolder::fileIn(path(), name);
}

void QuestionFolder::prepare()
{
    const QString folder = path();
    if (folder == ProgramFolder::path() || QFileInfo::exists(folder))
        return;
    // Filled beside and renamed into place, so that a start cut short leaves no
    // half-made folder that would keep the samples out for good.
    const QFileInfo target(folder);
    if (!QDir().mkpath(target.absolutePath()))
        return;
    QTemporaryDir filling(target.absolutePath() + QStringLiteral("/korvanel.new-XXXXXX"));
    if (!filling.isValid())
        return;
    for (const QString &name : kQuestionFiles) {
        const QString sample = ProgramFolder::file(name);
        const QString copy = QDir(filling.path()).filePath(name);
        // The user's own files, to be written by the editor whatever the samples' modes.
        if (QFileInfo(sample).isFile() && QFile::copy(sample, copy))
            QFile::setPermissions(copy, QFile::permissions(copy) | QFile::ReadOwner | QFile::WriteOwner);
    }
    if (QDir().rename(filling.path(), folder))
        filling.setAutoRemove(false);
}
