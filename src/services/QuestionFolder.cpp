#include "services/QuestionFolder.h"

#include "data/QuestionFileNames.h"
#include "services/PlatformQuestionFolder.h"
#include "services/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

QString QuestionFolder::choose(const Situation &s)
{
    if (s.programFolderWritable && !isInstalledProgramFolder(s.programFolder))
        return s.programFolder;
    // A relative XDG_DATA_HOME is not to be used (XDG Base Directory rules).
    const QString dataHome =
        QDir::isAbsolutePath(s.xdgDataHome) ? s.xdgDataHome : QDir(s.home).filePath(".local/share");
    return QDir::cleanPath(QDir(dataHome).filePath(QStringLiteral("korvanel")));
}

QString QuestionFolder::path()
{
    return questionFolderFor(ProgramFolder::path());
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
    for (const QString name : questionFiles::kAll) {
        const QString sample = ProgramFolder::file(name);
        const QString copy = QDir(filling.path()).filePath(name);
        // The user's own files, to be written by the editor whatever the samples' modes.
        if (QFileInfo(sample).isFile() && QFile::copy(sample, copy))
            QFile::setPermissions(copy, QFile::permissions(copy) | QFile::ReadOwner | QFile::WriteOwner);
    }
    if (QDir().rename(filling.path(), folder))
        filling.setAutoRemove(false);
}
