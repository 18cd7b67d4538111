#pragma once

#include "data/AtomicFile.h"
#include "data/VerseEntry.h"
#include "editor/BankFindBox.h"
#include "editor/BankList.h"
#include "editor/BibleImportDialog.h"
#include "editor/QuestionFields.h"
#include "toolkit/FormWindow.h"

#include <QPointer>
#include <functional>
#include <memory>

class BankFilterModel;
class BankListModel;
class EditorControlMaker;

class QFrame;
class QLabel;
class QLineEdit;
class QMessageBox;
class QPushButton;
class QTreeView;
class PictureBox;
struct QuizGlobals;

// The question editor: the bank list, the verse fields and the twelve word boxes of
// the question it is made for. The game screen that opened it is disabled while it
// is open. Both closing buttons write the bank; 저장하기 also
// writes the box's entry of both question sets. Closing by the window system
// counts as 취소.
class QuestionEditor : public FormWindow {
    Q_OBJECT
  public:
    // Edits question `index`, counted from 0 as the game screen's question boxes
    // are (the title counts from 1); an index outside 0 to 9 edits the nearest.
    QuestionEditor(QuizGlobals &globals, int index, QWidget *gameScreen, QWidget *parent = nullptr);
    ~QuestionEditor() override;

    QTreeView *bankList() const { return m_list->view(); }
    BankListModel *bankModel() const { return m_bank; }
    // The list's rows as the find box filters them.
    BankFilterModel *shownRows() const { return m_shown; }
    QLineEdit *findBox() const { return m_findBox->box(); }
    QLabel *findCount() const { return m_findBox->count(); }
    QLineEdit *verseTextBox() const { return m_fields->verseTextBox(); }
    QLineEdit *bookBox() const { return m_fields->bookBox(); }
    QLineEdit *chapterBox() const { return m_fields->chapterBox(); }
    QLineEdit *verseNumberBox() const { return m_fields->verseNumberBox(); }
    QLineEdit *wordBox(int index) const { return m_fields->wordBox(index); }
    QPushButton *cancelButton() const { return m_cancelButton; }
    QPushButton *saveButton() const { return m_saveButton; }
    QPushButton *addButton() const { return m_addButton; }
    QPushButton *changeButton() const { return m_changeButton; }
    QPushButton *deleteButton() const { return m_deleteButton; }
    QPushButton *importButton() const { return m_import; }
    // Seam for tests: asks the user for the Bible file to import (empty: none chosen).
    void setImportFileChooser(std::function<QString()> chooser) { m_chooseImportFile = std::move(chooser); }
    // The import dialog while it is open.
    BibleImportDialog *importDialog() const { return m_importDialog; }
    // The question 삭제 asks before it removes a verse, while it is open.
    QMessageBox *deleteQuestion() const;
    // The line in the bottom bar that tells the user why something was refused or failed.
    QLabel *message() const { return m_message; }

  protected:
    void formResize() override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

  private:
    void buildBanner();
    void buildBankButtons();
    void buildBottomBar();
    void setKeyboardOrder();

    void openQuestion();
    void showTitle();
    int editIndex() const;
    void holdGameScreen();
    void releaseGameScreen();
    void fillFields();
    void loadBankRows();
    WriteResult writeBank();

    void showPickedVerse();
    void cancel();
    void save();
    void addVerse();
    void changeVerse();
    void deleteVerse();
    void importBible();
    void askToDelete(int row);

    // Writes the bank as 취소 does; false when the editor is to stay open.
    bool cancelWrites();
    void refusedText();
    void showHint();
    void showWriteFailure(const WriteResult &failure, const QString &whatNext);

    QuizGlobals &m_globals;
    int m_index;
    QPointer<QWidget> m_gameScreen;
    BankListModel *m_bank;
    BankFilterModel *m_shown;
    std::unique_ptr<EditorControlMaker> m_make;

    QFrame *m_bannerFrame = nullptr;
    BankList *m_list = nullptr;
    std::unique_ptr<QuestionFields> m_fields;
    QPushButton *m_addButton = nullptr;
    QPushButton *m_changeButton = nullptr;
    QPushButton *m_deleteButton = nullptr;
    QPushButton *m_import = nullptr;
    BankFindBox *m_findBox = nullptr;
    QPointer<BibleImportDialog> m_importDialog;
    QPointer<QMessageBox> m_deleteQuestion;
    std::function<QString()> m_chooseImportFile;
    PictureBox *m_bottomBar = nullptr;
    QPushButton *m_saveButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QLabel *m_message = nullptr;

    // True while the window itself fills the fields, so that only what the user
    // types or pastes brings up the hint.
    bool m_filling = false;
    // True once the bank could not be written on cancelling: the next cancel closes anyway.
    bool m_cancelRefused = false;
    bool m_closing = false;
    bool m_renewed = false;
};
