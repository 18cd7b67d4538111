/*
 * Finds Qt's Korean catalogue, first in the program folder and then in Qt's translations folder,
 * and installs it on the running application; install makes the translator a child of the
 * application instance, so the application owns it once it is installed.
 */
#include "services/KoreanTranslations.h"

#include "services/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace koreanTranslations {

QString loadInto(QTranslator &translator)
{
    const QString folders[] = {ProgramFolder::path(), QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    for (const QString &folder : folders) {
        // An empty folder is skipped before load is tried; the first folder whose load succeeds
        // ends the search.
        if (!folder.isEmpty() && translator.load(kFileName, folder))
            return QDir(folder).filePath(kFileName);
    }
    return {};
}

QString install()
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    const QString path = loadInto(*translator);
    // When no catalogue is found or installing fails, the translator is deleted here, so no unused
    // translator stays attached to the application.
    if (path.isEmpty() || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return {};
    }
    return path;
}

} // namespace koreanTranslations
