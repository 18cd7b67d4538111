#include "editor/QuestionEditor.h"

#include "assets/ProgramIcon.h"
#include "data/QuestionBankFile.h"
#include "data/QuestionFileNames.h"
#include "data/QuestionSetFile.h"
#include "data/QuizGlobals.h"
#include "editor/BankFilterModel.h"
#include "editor/BankFindBox.h"
#include "editor/BankList.h"
#include "editor/BankListModel.h"
#include "editor/BibleImportDialog.h"
#include "editor/DeleteVerseQuestion.h"
#include "editor/EditorColours.h"
#include "editor/EditorControlMaker.h"
#include "editor/NameWords.h"
#include "editor/QuestionFields.h"
#include "editor/WriteBatch.h"
#include "geometry/EditorGeometry.h"
#include "services/QuestionFolder.h"
#include "toolkit/PictureBox.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeView>
#include <QWindow>
#include <algorithm>

namespace geo = editorGeometry;

namespace {
QString bankPath()
{
    return QuestionFolder::file(questionFiles::kBank);
}

} // namespace

QuestionEditor::QuestionEditor(QuizGlobals &globals, int index, QWidget *gameScreen, QWidget *parent)
    : FormWindow(Frame::FixedDialog, geo::kClientWidth, geo::kClientHeight, parent), m_globals(globals), m_index(index),
      m_gameScreen(gameScreen), m_bank(new BankListModel(this)), m_shown(new BankFilterModel(m_bank, this)),
      m_make(std::make_unique<EditorControlMaker>(layout(), [this] { refusedText(); }))
{
    setObjectName(QStringLiteral("questionEditor"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("문제입력창"));
    setWindowIcon(programIcon());
    setBackground(stage(), geo::kBackground);

    // Creation order is stacking order: the buttons lie in front of the panels,
    // and each rectangle behind its word box.
    buildBanner();
    m_list = new BankList(stage(), layout(), m_shown);
    connect(m_list, &BankList::rowClicked, this, &QuestionEditor::showPickedVerse);
    m_fields = std::make_unique<QuestionFields>(stage(), layout(), *m_make);
    buildBottomBar();
    buildBankButtons();
    m_findBox = new BankFindBox(stage(), layout(), *m_make, m_shown);
    // The list reaches a few pixels into the verse panel and lies above it: its last
    // row and its lower scroll arrow stay in sight, and a list that no sibling covers
    // scrolls by moving its pixels instead of repainting every row on screen.
    bankList()->raise();
    setKeyboardOrder();
    openQuestion();
}

QuestionEditor::~QuestionEditor()
{
    // However the window goes, the game screen must not stay disabled.
    releaseGameScreen();
}

// ---- the design ----

void QuestionEditor::buildBanner()
{
    m_bannerFrame = m_make->frame(stage(), "bannerFrame", geo::kBannerFrame);
    // The banner has the window's own font.
    m_make->label(m_bannerFrame, "banner",
                  QStringLiteral("Korvanel에 들어갈 성경구절과 단어를 추가하거나 선택하여 주십시요"), geo::kBanner, 9,
                  false, Qt::AlignLeft | Qt::AlignTop);
}

void QuestionEditor::buildBankButtons()
{
    m_addButton = m_make->button(stage(), "addButton", QStringLiteral("추가"), geo::kAddButton);
    m_changeButton = m_make->button(stage(), "changeButton", QStringLiteral("수정"), geo::kChangeButton);
    m_deleteButton = m_make->button(stage(), "deleteButton", QStringLiteral("삭제"), geo::kDeleteButton);
    m_import = m_make->button(stage(), "Import", QStringLiteral("가져오기…"), geo::kImportButton);
    for (QPushButton *button : {m_addButton, m_changeButton, m_deleteButton, m_import}) {
        QPalette palette = button->palette();
        palette.setColor(QPalette::Button, geo::kBankButtonFace);
        button->setPalette(palette);
    }
    connect(m_addButton, &QPushButton::clicked, this, [this] { addVerse(); });
    connect(m_changeButton, &QPushButton::clicked, this, [this] { changeVerse(); });
    connect(m_deleteButton, &QPushButton::clicked, this, [this] { deleteVerse(); });
    connect(m_import, &QPushButton::clicked, this, [this] { importBible(); });
}

void QuestionEditor::buildBottomBar()
{
    m_bottomBar = new PictureBox(stage());
    m_bottomBar->setObjectName(QStringLiteral("bottomBar"));
    m_bottomBar->setBackground(geo::kBottomBar);
    layout().place(m_bottomBar, geo::kBottomBarArea);

    m_message =
        m_make->label(m_bottomBar, "Message", QString(), geo::kMessage, 9, true, Qt::AlignLeft | Qt::AlignVCenter);
    m_message->setWordWrap(true);
    m_message->setMargin(2);
    QPalette palette = m_message->palette();
    palette.setColor(QPalette::Window, geo::kMessageBackground);
    palette.setColor(QPalette::WindowText, geo::kMessageText);
    m_message->setPalette(palette);
    m_message->setAutoFillBackground(true);
    m_message->hide();

    m_saveButton = m_make->button(stage(), "saveButton", QStringLiteral("저장하기"), geo::kSaveButton);
    m_cancelButton = m_make->button(stage(), "cancelButton", QStringLiteral("취소"), geo::kCancelButton);
    connect(m_saveButton, &QPushButton::clicked, this, [this] { save(); });
    connect(m_cancelButton, &QPushButton::clicked, this, [this] { cancel(); });
}

void QuestionEditor::setKeyboardOrder()
{
    const QList<QWidget *> order = m_fields->verseBoxes() +
                                   QList<QWidget *>{m_addButton,  m_changeButton, m_deleteButton, m_import,
                                                    m_saveButton, m_cancelButton, findBox(),      bankList()} +
                                   m_fields->wordBoxes();
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
    verseTextBox()->setFocus();
}

// ---- opening ----

void QuestionEditor::openQuestion()
{
    holdGameScreen();
    fillFields();
}

void QuestionEditor::formResize()
{
    showTitle();
}

void QuestionEditor::showTitle()
{
    setWindowTitle(QString::number(m_index + 1) + QStringLiteral("번 데이타 설정창"));
}

void QuestionEditor::showEvent(QShowEvent *event)
{
    // Kept above the game screen it belongs to.
    if (m_gameScreen && m_gameScreen->windowHandle() && windowHandle())
        windowHandle()->setTransientParent(m_gameScreen->windowHandle());
    FormWindow::showEvent(event);
}

void QuestionEditor::holdGameScreen()
{
    if (m_gameScreen)
        m_gameScreen->setEnabled(false);
}

void QuestionEditor::releaseGameScreen()
{
    if (m_renewed)
        return;
    m_renewed = true;
    if (m_gameScreen)
        m_gameScreen->setEnabled(true);
}

void QuestionEditor::fillFields()
{
    m_filling = true;
    loadBankRows();
    const int index = editIndex();
    m_fields->showVerse(m_globals.verseTable[static_cast<std::size_t>(index)]);
    m_fields->showWords(nameWords::wordsForBoxes(m_globals.nameTable[static_cast<std::size_t>(index)]));
    m_filling = false;
}

void QuestionEditor::loadBankRows()
{
    m_bank->setRows(loadBank(bankPath()));
}

WriteResult QuestionEditor::writeBank()
{
    return saveBank(bankPath(), m_bank->rows());
}

int QuestionEditor::editIndex() const
{
    return std::clamp<int>(m_index, 0, kQuestionCount - 1);
}

// ---- the list and the verse fields ----

void QuestionEditor::showPickedVerse()
{
    const int row = m_list->selectedBankRow();
    if (row < 0)
        return;
    m_filling = true;
    m_fields->showVerse(m_bank->rows()[row].entry);
    m_filling = false;
}

void QuestionEditor::addVerse()
{
    m_bank->appendEntry(m_fields->verse());
    // The selection stays; the new row is brought into view at the end of the list
    // (while the find box shows it).
    m_list->scrollToBankRow(m_bank->rowCount() - 1);
}

void QuestionEditor::changeVerse()
{
    const int row = m_list->selectedBankRow();
    if (row >= 0)
        m_bank->replaceEntry(row, m_fields->verse());
}

void QuestionEditor::deleteVerse()
{
    const int row = m_list->selectedBankRow();
    if (row >= 0)
        askToDelete(row);
}

QMessageBox *QuestionEditor::deleteQuestion() const
{
    return m_deleteQuestion && m_deleteQuestion->isVisible() ? m_deleteQuestion.data() : nullptr;
}

void QuestionEditor::askToDelete(int row)
{
    if (deleteQuestion())
        return;
    const BankRow asked = m_bank->rows()[row];
    QMessageBox *box = makeDeleteVerseQuestion(asked.entry, this);
    m_deleteQuestion = box;
    connect(box, &QMessageBox::accepted, this, [this, row, asked] {
        // The row asked about, unless the list changed under the question.
        const BankRows &rows = m_bank->rows();
        if (row >= rows.size() || rows[row] != asked)
            return;
        m_bank->removeEntry(row);
        // No other row takes over the selection: a second press cannot remove a
        // second verse unseen.
        m_list->clearSelection();
    });
    box->open();
}

void QuestionEditor::importBible()
{
    if (m_importDialog)
        return;
    const QString path =
        m_chooseImportFile
            ? m_chooseImportFile()
            : QFileDialog::getOpenFileName(this, QStringLiteral("가져올 성경 파일"), QString(),
                                           QStringLiteral("성경 파일 (*.xml *.osis *.csv *.txt);;모든 파일 (*)"));
    if (path.isEmpty())
        return;
    auto *dialog = new BibleImportDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_importDialog = dialog;
    QList<VerseEntry> held;
    held.reserve(m_bank->rowCount());
    for (const BankRow &row : m_bank->rows())
        held.append(row.entry);
    dialog->setBankVerses(held);
    // Like 추가: the verses join the list and are written when the editor closes.
    connect(dialog, &BibleImportDialog::versesImported, this, [this](const QList<VerseEntry> &verses) {
        m_bank->appendEntries(verses);
        if (!verses.isEmpty())
            m_list->scrollToBankRow(m_bank->rowCount() - 1);
    });
    dialog->open();
    dialog->startWithFile(path);
}

// ---- closing ----

void QuestionEditor::save()
{
    m_cancelRefused = false;
    const std::size_t index = static_cast<std::size_t>(editIndex());
    VerseTable verses = m_globals.verseTable;
    NameTable names = m_globals.nameTable;
    verses[index] = m_fields->verse();
    names[index] = nameWords::entryFromWords(m_fields->words());

    // The three files change together or not at all; the tables change only
    // when all three are written.
    WriteBatch batch;
    const QString verseSet = QuestionFolder::file(questionFiles::kVerseSet);
    const QString nameSet = QuestionFolder::file(questionFiles::kNameSet);
    batch.write(verseSet, [&] { return saveVerseSet(verseSet, verses); });
    batch.write(nameSet, [&] { return saveNameSet(nameSet, names); });
    batch.write(bankPath(), [this] { return writeBank(); });
    if (batch.failed()) {
        showWriteFailure(batch.failure(), QStringLiteral("원인을 고친 뒤 다시 누르거나 취소를 누르십시오."));
        return;
    }
    m_globals.verseTable[index] = verses[index];
    m_globals.nameTable[index] = names[index];
    releaseGameScreen();
    m_closing = true;
    close();
}

void QuestionEditor::cancel()
{
    if (!cancelWrites())
        return;
    m_closing = true;
    close();
}

bool QuestionEditor::cancelWrites()
{
    const WriteResult result = writeBank();
    // A bank that cannot be written keeps the editor open once, so that the
    // changes made to the list are not lost unnoticed; cancelling again leaves
    // without them, so the user is never shut in.
    if (!result.ok && !m_cancelRefused) {
        m_cancelRefused = true;
        showWriteFailure(result, QStringLiteral("원인을 고친 뒤 다시 누르십시오. 한 번 더 취소하면 목록에서 바꾼 것을 "
                                                "버리고 닫습니다."));
        return false;
    }
    releaseGameScreen();
    return true;
}

void QuestionEditor::closeEvent(QCloseEvent *event)
{
    // A close by the window system (Alt+F4 and the like) is a 취소.
    if (m_closing || cancelWrites()) {
        m_closing = true;
        event->accept();
        return;
    }
    event->ignore();
}

// ---- messages ----

void QuestionEditor::refusedText()
{
    // Only what the user types or pastes brings up the hint.
    if (!m_filling)
        showHint();
}

void QuestionEditor::showHint()
{
    m_message->setText(QStringLiteral("세미콜론(;)과 줄바꿈, 한글 코드(949)에 없는 글자는 넣을 수 없습니다."));
    m_message->show();
}

void QuestionEditor::showWriteFailure(const WriteResult &failure, const QString &whatNext)
{
    m_message->setText(QStringLiteral("%1 파일을 저장하지 못했습니다 (%2). %3")
                           .arg(QDir::toNativeSeparators(failure.path), failure.reason, whatNext));
    m_message->show();
}
