#pragma once

#include <QString>

class QTranslator;

// Qt's own Korean texts for what Qt draws itself: the buttons of message boxes
// (확인, 취소, 예, 아니요) and the file dialog. The program folder's copy comes
// first, so a folder copied to another computer speaks Korean there too; then
// the one installed with Qt.
namespace koreanTranslations {
inline const QString kFileName = QStringLiteral("qtbase_ko.qm");

// Loads the first catalogue found into `translator`; returns its path, empty
// when there is none (the texts then stay in English).
QString loadInto(QTranslator &translator);
// Loads and installs the catalogue for the running application. Returns its path.
QString install();
} // namespace koreanTranslations
