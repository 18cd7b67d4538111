/*
 * Reports no folder as installed and keeps questions in the program folder.
 */
#include "services/PlatformQuestionFolder.h"

bool isInstalledProgramFolder(const QString &)
{
    return false;
}

QString questionFolderFor(const QString &programFolder)
{
    return programFolder;
}
