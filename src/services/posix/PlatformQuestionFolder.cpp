#include "services/PlatformQuestionFolder.h"

#include "services/QuestionFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

namespace {
// As the file writes judge it: a folder without any write permission is read-only,
// also for an administrator; otherwise this user's rights decide.
bool mayWrite(const QString &folder)
{
    const QFile::Permissions write = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    if (!(QFileInfo(folder).permissions() & write))
        return false;
    return ::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK, AT_EACCESS) == 0;
}

struct Decision {
    QString programFolder;
    QString dataHome;
    QString home;
    QString questionFolder;
};
} // namespace

bool isInstalledProgramFolder(const QString &folder)
{
    return QDir::cleanPath(folder).startsWith(QStringLiteral("/usr/"));
}

QString questionFolderFor(const QString &programFolder)
{
    // Decided once for a program folder and user, so that the files never move to another
    // folder during a run (a folder made read-only meanwhile fails the save instead).
    static Decision decided;
    const Decision now{programFolder, qEnvironmentVariable("XDG_DATA_HOME"), QDir::homePath(), {}};
    if (decided.programFolder != now.programFolder || decided.dataHome != now.dataHome || decided.home != now.home) {
        decided = now;
        decided.questionFolder =
            QuestionFolder::choose({programFolder, mayWrite(programFolder), now.dataHome, now.home});
    }
    return decided.questionFolder;
}
