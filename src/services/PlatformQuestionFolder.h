#pragma once

#include <QString>

// What differs between systems in where the question files live (QuestionFolder).

// Whether `folder` is an installed program's, which the package owns and nobody
// writes. Never on Windows, where the program folder is the operator's own.
bool isInstalledProgramFolder(const QString &folder);

// The question folder for this run of the program in `programFolder`. On Windows
// the program folder itself, as it always was there; elsewhere what
// QuestionFolder::choose makes of this user's situation.
QString questionFolderFor(const QString &programFolder);
