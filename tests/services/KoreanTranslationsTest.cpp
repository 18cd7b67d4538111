/*
 * Checks Korean translations of Qt's own text. The build must place Qt's Korean catalogue in the
 * program folder, and loadInto must prefer a copy in the program folder over the one in Qt's
 * translations path. Once installed, the translations must reach message box buttons and Qt's
 * non-native file dialog. Translators stay installed only for one test, through a scoped guard.
 */
#include "services/KoreanTranslations.h"
#include "TestFolder.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

QString builtCatalogue()
{
    // KORVANEL_PROGRAM_DIR is fixed at build time, unlike ProgramFolder, which a TestFolder
    // redirects.
    return QDir(QStringLiteral(KORVANEL_PROGRAM_DIR)).filePath(koreanTranslations::kFileName);
}

// Installs a translator for one test and takes it away again, so that the other
// tests of this program see Qt's English.
class InstalledTranslator {
  public:
    explicit InstalledTranslator(QTranslator &translator) : m_translator(translator)
    {
        // An installed translator affects text of every widget created afterwards,
        // application-wide.
        QCoreApplication::installTranslator(&m_translator);
    }
    // Removal in the destructor keeps later tests in English even when an ASSERT returns early.
    ~InstalledTranslator() { QCoreApplication::removeTranslator(&m_translator); }

  private:
    // A reference, so the translator must outlive the guard; the test declares it first.
    QTranslator &m_translator;
};

} // namespace

TEST(KoreanTranslations, TheBuildPlacesQtsCatalogueInTheProgramFolder)
{
    QTranslator translator;
    ASSERT_TRUE(translator.load(builtCatalogue()));
    EXPECT_EQ(translator.language(), "ko");
}

TEST(KoreanTranslations, AreFoundInTheProgramFolderFirstThenWhereQtKeepsThem)
{
    const QString qtsOwn =
        QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).filePath(koreanTranslations::kFileName);
    TestFolder folder;
    {
        QTranslator translator;
        // With an empty test folder, loading falls back to Qt's translations path. It returns the
        // path it loaded, or an empty string when Qt has no Korean file.
        EXPECT_EQ(koreanTranslations::loadInto(translator), QFile::exists(qtsOwn) ? qtsOwn : QString());
    }
    ASSERT_TRUE(QFile::copy(builtCatalogue(), folder.file(koreanTranslations::kFileName)));
    QTranslator translator;
    // Once copied in, the program folder's catalogue wins over Qt's.
    EXPECT_EQ(koreanTranslations::loadInto(translator), folder.file(koreanTranslations::kFileName));
    EXPECT_FALSE(translator.isEmpty());
}

TEST(KoreanTranslations, MessageBoxButtonsAndTheFileDialogSpeakKorean)
{
    TestFolder folder;
    ASSERT_TRUE(QFile::copy(builtCatalogue(), folder.file(koreanTranslations::kFileName)));
    QTranslator translator;
    ASSERT_FALSE(koreanTranslations::loadInto(translator).isEmpty());
    // Installed only after loading, so the message box and dialog below are built already
    // translated.
    InstalledTranslator installed(translator);

    QMessageBox question(QMessageBox::Question, "삭제", "지울까요?",
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
    const std::pair<QMessageBox::StandardButton, const char *> buttons[] = {{QMessageBox::Yes, "예"},
                                                                            {QMessageBox::No, "아니요"},
                                                                            {QMessageBox::Ok, "확인"},
                                                                            {QMessageBox::Cancel, "취소"}};
    for (const auto &[button, korean] : buttons) {
        SCOPED_TRACE(korean);
        // Mnemonic ampersands are removed and only the start is compared, so extra text after the
        // Korean word does not fail the check.
        EXPECT_TRUE(question.button(button)->text().remove(u'&').startsWith(QString::fromUtf8(korean)))
            << question.button(button)->text().toStdString();
    }

    // Qt's own file dialog, the one used where the desktop offers none.
    QFileDialog dialog(nullptr, "가져올 성경 파일", folder.path());
    // Forces Qt's own widgets, so the named child labels and button box exist to be found.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    const auto *lookIn = dialog.findChild<QLabel *>("lookInLabel");
    const auto *fileName = dialog.findChild<QLabel *>("fileNameLabel");
    const auto *box = dialog.findChild<QDialogButtonBox *>("buttonBox");
    ASSERT_TRUE(lookIn && fileName && box);
    for (const QString &text : {lookIn->text(), fileName->text(), box->button(QDialogButtonBox::Open)->text(),
                                box->button(QDialogButtonBox::Cancel)->text()}) {
        SCOPED_TRACE(text.toStdString());
        // Passes only when no run of three Latin letters is left and at least one Hangul syllable
        // appears. A lone mnemonic letter may remain.
        EXPECT_FALSE(text.contains(QRegularExpression("[A-Za-z]{3,}")));
        EXPECT_TRUE(text.contains(QRegularExpression("[가-힣]")));
    }
}
