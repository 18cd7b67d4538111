#include "editor/QuestionEditor.h"

#include "assets/ProgramIcon.h"
#include "data/QuestionBankFile.h"
#include "data/QuestionSetFile.h"
#include "data/QuizGlobals.h"
#include "editor/BankFilterModel.h"
#include "editor/BankListModel.h"
#include "editor/BibleImportDialog.h"
#include "editor/EditorColours.h"
#include "editor/NameWords.h"
#include "editor/StorableTextValidator.h"
#include "editor/WriteBatch.h"
#include "geometry/EditorGeometry.h"
#include "services/GameFont.h"
#include "services/QuestionFolder.h"
#include "toolkit/PictureBox.h"
#include "toolkit/RoundedFrame.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeView>
#include <QWindow>
#include <algorithm>

namespace geo = editorGeometry;

namespace {
void setBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QString bankPath()
{
    return QuestionFolder::file("Bible.KVD");
}

// How the question names a verse: its reference, then the start of its text.
QString verseForQuestion(const VerseEntry &entry)
{
    QString reference = entry.book.trimmed();
    const QString chapter = entry.chapter.trimmed();
    const QString verse = entry.verse.trimmed();
    if (!chapter.isEmpty())
        reference += u' ' + chapter + (verse.isEmpty() ? QStringLiteral("장") : u':' + verse);
    else if (!verse.isEmpty())
        reference += u' ' + verse + QStringLiteral("절");
    constexpr qsizetype kShownText = 40;
    QString text = entry.verseText.simplified();
    if (text.size() > kShownText)
        text = text.left(kShownText) + u'…';
    QStringList lines;
    for (const QString &line : {reference.trimmed(), text}) {
        if (!line.isEmpty())
            lines.append(line);
    }
    return lines.isEmpty() ? QStringLiteral("(빈 구절)") : lines.join(u'\n');
}
} // namespace

QuestionEditor::QuestionEditor(QuizGlobals &globals, int index, QWidget *gameScreen, QWidget *parent)
    : FormWindow(Frame::FixedDialog, geo::kClientWidth, geo::kClientHeight, parent), m_globals(globals), m_index(index),
      m_gameScreen(gameScreen), m_bank(new BankListModel(this)), m_shown(new BankFilterModel(m_bank, this))
{
    setObjectName(QStringLiteral("ZIZudur_Input"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("문제입력창"));
    setWindowIcon(programIcon());
    setBackground(stage(), geo::kBackground);

    // Creation order is stacking order: the buttons lie in front of the panels,
    // and each rectangle behind its word box.
    buildBanner();
    buildBankList();
    buildVerseFields();
    buildWordPanel();
    buildBottomBar();
    buildBankButtons();
    buildFindBox();
    // The list reaches a few pixels into the verse panel and lies above it: its last
    // row and its lower scroll arrow stay in sight, and a list that no sibling covers
    // scrolls by moving its pixels instead of repainting every row on screen.
    m_L1->raise();
    setKeyboardOrder();
    Form_Load();
}

QuestionEditor::~QuestionEditor()
{
    // However the window goes, the game screen must not stay disabled.
    Main_Renew();
}

// ---- the design ----

QLabel *QuestionEditor::makeLabel(QWidget *container, const char *name, const QString &caption, const twips::Rect &rect,
                                  double points, bool bold, Qt::Alignment alignment)
{
    auto *label = new QLabel(caption, container);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(alignment);
    layout().place(label, rect);
    layout().setFont(label, gameFont::kSystemFace, points, bold);
    return label;
}

QLineEdit *QuestionEditor::makeTextBox(QWidget *container, const char *name, const twips::Rect &rect, double points,
                                       bool bold)
{
    auto *box = new QLineEdit(container);
    box->setObjectName(QLatin1String(name));
    auto *validator = new StorableTextValidator(box);
    connect(validator, &StorableTextValidator::refused, this, [this] {
        if (!m_filling)
            showHint();
    });
    box->setValidator(validator);
    layout().place(box, rect);
    layout().setFont(box, gameFont::kSystemFace, points, bold);
    return box;
}

QPushButton *QuestionEditor::makeButton(const char *name, const QString &caption, const twips::Rect &rect)
{
    auto *button = new QPushButton(caption, stage());
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    layout().place(button, rect);
    layout().setFont(button, gameFont::kSystemFace, 12, true);
    return button;
}

QFrame *QuestionEditor::makeFrame(QWidget *container, const char *name, const twips::Rect &rect)
{
    // A frame without caption: an etched rectangle round its controls.
    auto *frame = new QFrame(container);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    setBackground(frame, geo::kBackground);
    layout().place(frame, rect);
    return frame;
}

void QuestionEditor::buildBanner()
{
    m_Frame7 = makeFrame(stage(), "Frame7", geo::kFrame7);
    // The banner has the window's own font.
    makeLabel(m_Frame7, "banner", QStringLiteral("Korvanel에 들어갈 성경구절과 단어를 추가하거나 선택하여 주십시요"),
              geo::kBanner, 9, false, Qt::AlignLeft | Qt::AlignTop);
}

void QuestionEditor::buildBankList()
{
    m_L1 = new QTreeView(stage());
    m_L1->setObjectName(QStringLiteral("L1"));
    m_L1->setModel(m_shown);
    // A report view: flat rows of one height (a whole Bible scrolls at once),
    // whole rows selected, nothing edited in place.
    m_L1->setRootIsDecorated(false);
    m_L1->setItemsExpandable(false);
    m_L1->setIndentation(0);
    m_L1->setUniformRowHeights(true);
    m_L1->setAllColumnsShowFocus(true);
    m_L1->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_L1->setSelectionMode(QAbstractItemView::SingleSelection);
    m_L1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_L1->setSortingEnabled(false);
    m_L1->header()->setStretchLastSection(false);
    m_L1->header()->setSectionsMovable(false);
    m_L1->header()->setMinimumSectionSize(0);
    layout().place(m_L1, geo::kL1);
    layout().setFont(m_L1, gameFont::kSystemFace, 12);
    connect(m_L1, &QTreeView::clicked, this, [this] { showPickedVerse(); });
    connect(&layout(), &TwipsLayout::scaleChanged, this, [this] { applyColumnWidths(); });
}

void QuestionEditor::buildVerseFields()
{
    m_Picture1 = new PictureBox(stage());
    m_Picture1->setObjectName(QStringLiteral("Picture1"));
    m_Picture1->setBackground(geo::kBackground);
    layout().place(m_Picture1, geo::kPicture1);

    m_Frame1 = makeFrame(m_Picture1, "Frame1", geo::kFrame1);
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    makeLabel(m_Frame1, "textCaption", QStringLiteral("본문"), geo::kTextCaption, 9.75, true, centred);
    m_Qa_con = makeTextBox(m_Frame1, "Qa_con", geo::kQaCon, 11.25, false);
    makeLabel(m_Frame1, "bookCaption", QStringLiteral("성경제목"), geo::kBookCaption, 9.75, true, centred);
    m_qa_bible = makeTextBox(m_Frame1, "qa_bible", geo::kQaBible, 14.25, true);
    m_qa_jang = makeTextBox(m_Frame1, "qa_jang", geo::kQaJang, 14.25, true);
    makeLabel(m_Frame1, "chapterCaption", QStringLiteral("장"), geo::kChapterCaption, 15.75, true, centred);
    m_qa_jul = makeTextBox(m_Frame1, "qa_jul", geo::kQaJul, 14.25, true);
    makeLabel(m_Frame1, "verseCaption", QStringLiteral("절"), geo::kVerseCaption, 15.75, true, centred);
}

void QuestionEditor::buildBankButtons()
{
    m_addButton = makeButton("addButton", QStringLiteral("추가"), geo::kAddButton);
    m_changeButton = makeButton("changeButton", QStringLiteral("수정"), geo::kChangeButton);
    m_deleteButton = makeButton("deleteButton", QStringLiteral("삭제"), geo::kDeleteButton);
    m_import = makeButton("Import", QStringLiteral("가져오기…"), geo::kImportButton);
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

void QuestionEditor::buildFindBox()
{
    m_find = new QLineEdit(stage());
    m_find->setObjectName(QStringLiteral("FindBox"));
    m_find->setPlaceholderText(QStringLiteral("찾기: 요 3:16"));
    layout().place(m_find, geo::kFindBox);
    layout().setFont(m_find, gameFont::kSystemFace, 11);
    m_findCount =
        makeLabel(m_find, "FindCount", QString(), geo::kFindCount, 9, false, Qt::AlignRight | Qt::AlignVCenter);
    m_findCount->setAttribute(Qt::WA_TransparentForMouseEvents);
    const auto keepTextClearOfCount = [this] {
        m_find->setTextMargins(0, 0, layout().toPixels(geo::kFindTextRightMargin), 0);
    };
    keepTextClearOfCount();
    connect(&layout(), &TwipsLayout::scaleChanged, this, keepTextClearOfCount);
    m_find->installEventFilter(this);
    // Every keystroke filters at once: a query typed on looks only through the rows
    // the last one found. The count follows the rows shown, whatever changed them.
    connect(m_find, &QLineEdit::textChanged, m_shown, &BankFilterModel::setQueryText);
    connect(m_shown, &QAbstractItemModel::rowsInserted, this, [this] { showFoundCount(); });
    connect(m_shown, &QAbstractItemModel::rowsRemoved, this, [this] { showFoundCount(); });
    connect(m_shown, &QAbstractItemModel::modelReset, this, [this] { showFoundCount(); });
    showFoundCount();
}

void QuestionEditor::showFoundCount()
{
    const VerseQuery &query = m_shown->query();
    m_findCount->setText(query.namesUnknownBook()
                             ? QStringLiteral("책 이름?")
                             : QLocale(QLocale::Korean).toString(m_shown->rowCount()) + QStringLiteral("구절"));
    // The box has no room to grow in its row, so the tooltip shows a long query whole,
    // and what was wrong with a book name.
    QStringList tip;
    if (!m_find->text().trimmed().isEmpty())
        tip << QStringLiteral("찾는 말: %1").arg(m_find->text().trimmed());
    if (query.namesUnknownBook()) {
        tip << (query.possibleBooks().isEmpty()
                    ? QStringLiteral("그런 이름의 성경 책이 없습니다.")
                    : QStringLiteral("어느 책인지 알 수 없습니다. 이 가운데 하나인가요?\n") +
                          query.possibleBooks().join(QStringLiteral(", ")));
    }
    if (!tip.isEmpty())
        tip << QString();
    tip << QStringLiteral("성경 목록에서 찾기\n"
                          "장절: 요 3:16, 요한복음 3장 16절, 요 3 (한 장), 창 1:1-5 (여러 절)\n"
                          "영어: John 3:16, Jn 3:16, 1 Cor 13\n"
                          "낱말: 사랑 믿음 (모두 들어 있는 구절)\n"
                          "초성: ㅎㄴㄴㅇ ㅅㄹ (하나님의 사랑)\n"
                          "Esc: 지우기");
    m_find->setToolTip(tip.join(u'\n'));
}

bool QuestionEditor::eventFilter(QObject *watched, QEvent *event)
{
    // Esc empties the find box, and the whole bank shows again.
    if (watched == m_find && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && !m_find->text().isEmpty()) {
        m_find->clear();
        return true;
    }
    return FormWindow::eventFilter(watched, event);
}

void QuestionEditor::buildWordPanel()
{
    m_Frame2 = makeFrame(stage(), "Frame2", geo::kFrame2);
    for (int i = 0; i < geo::kWordCount; ++i) {
        auto *shape = new RoundedFrame(m_Frame2);
        shape->setObjectName(QStringLiteral("Shape1(%1)").arg(i));
        shape->setBorderWidth(geo::kShapeBorderPixels);
        layout().place(shape, geo::shapeRect(i));
        m_Shape1.add(shape);
    }
    for (int i = 0; i < geo::kWordCount; ++i) {
        QLineEdit *word = makeTextBox(m_Frame2, "Word", geo::wordRect(i), 20.25, false);
        word->setObjectName(QStringLiteral("Word(%1)").arg(i));
        m_Word.add(word);
    }
    QLabel *wordsCaption =
        makeLabel(m_Frame2, "wordsCaption",
                  QStringLiteral("인명지명게임을 위한 내용입력란입니다     단어를 아래 12개의 칸에 입력하여 주십시요"),
                  geo::kWordsCaption, 12, false, Qt::AlignLeft | Qt::AlignTop);
    wordsCaption->setWordWrap(true);
}

void QuestionEditor::buildBottomBar()
{
    m_Picture2 = new PictureBox(stage());
    m_Picture2->setObjectName(QStringLiteral("Picture2"));
    m_Picture2->setBackground(geo::kBottomBar);
    layout().place(m_Picture2, geo::kPicture2);

    m_message = makeLabel(m_Picture2, "Message", QString(), geo::kMessage, 9, true, Qt::AlignLeft | Qt::AlignVCenter);
    m_message->setWordWrap(true);
    m_message->setMargin(2);
    QPalette palette = m_message->palette();
    palette.setColor(QPalette::Window, geo::kMessageBackground);
    palette.setColor(QPalette::WindowText, geo::kMessageText);
    m_message->setPalette(palette);
    m_message->setAutoFillBackground(true);
    m_message->hide();

    m_saveButton = makeButton("saveButton", QStringLiteral("저장하기"), geo::kSaveButton);
    m_cancelButton = makeButton("cancelButton", QStringLiteral("취소"), geo::kCancelButton);
    connect(m_saveButton, &QPushButton::clicked, this, [this] { save(); });
    connect(m_cancelButton, &QPushButton::clicked, this, [this] { cancel(); });
}

void QuestionEditor::setKeyboardOrder()
{
    QList<QWidget *> order{m_Qa_con,       m_qa_bible, m_qa_jang,    m_qa_jul,       m_addButton, m_changeButton,
                           m_deleteButton, m_import,   m_saveButton, m_cancelButton, m_find,      m_L1};
    for (QLineEdit *word : m_Word)
        order.append(word);
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
    m_Qa_con->setFocus();
}

// ---- opening ----

void QuestionEditor::Form_Load()
{
    Set_L1();
    Main_Cls();
    Set_Data();
}

void QuestionEditor::formResize()
{
    Form_Resize();
}

void QuestionEditor::Form_Resize()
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

void QuestionEditor::Set_L1()
{
    m_columnWidths = geo::columnWidths(layout().rectOf(m_L1).width);
    applyColumnWidths();
}

void QuestionEditor::applyColumnWidths()
{
    for (int column = 0; column < geo::kColumnCount; ++column)
        m_L1->header()->resizeSection(column, layout().toPixels(m_columnWidths[static_cast<std::size_t>(column)]));
}

void QuestionEditor::Main_Cls()
{
    if (m_gameScreen)
        m_gameScreen->setEnabled(false);
}

void QuestionEditor::Main_Renew()
{
    if (m_renewed)
        return;
    m_renewed = true;
    if (m_gameScreen)
        m_gameScreen->setEnabled(true);
}

void QuestionEditor::Set_Data()
{
    m_filling = true;
    Load_All_Data();
    const int index = editIndex();
    showVerseFields(m_globals.verseTable[static_cast<std::size_t>(index)]);
    const QStringList words = nameWords::wordsForBoxes(m_globals.nameTable[static_cast<std::size_t>(index)]);
    for (int i = 0; i < m_Word.count(); ++i) {
        m_Word(i)->setText(words[i]);
        m_Word(i)->setCursorPosition(0);
    }
    m_filling = false;
}

void QuestionEditor::Load_All_Data()
{
    m_bank->setRows(loadBank(bankPath()));
}

WriteResult QuestionEditor::Save_TData()
{
    return saveBank(bankPath(), m_bank->rows());
}

int QuestionEditor::editIndex() const
{
    return std::clamp<int>(m_index, 0, kQuestionCount - 1);
}

// ---- the list and the verse fields ----

VerseEntry QuestionEditor::verseFields() const
{
    return VerseEntry{m_Qa_con->text(), m_qa_bible->text(), m_qa_jang->text(), m_qa_jul->text()};
}

void QuestionEditor::showVerseFields(const VerseEntry &entry)
{
    const std::pair<QLineEdit *, const QString *> fields[] = {
        {m_Qa_con, &entry.verseText}, {m_qa_bible, &entry.book}, {m_qa_jang, &entry.chapter}, {m_qa_jul, &entry.verse}};
    for (const auto &[box, text] : fields) {
        box->setText(*text);
        // Long verses show their beginning.
        box->setCursorPosition(0);
    }
}

int QuestionEditor::selectedRow() const
{
    const QModelIndexList rows = m_L1->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : m_shown->bankRow(rows.first().row());
}

void QuestionEditor::scrollToBankRow(int bankRow)
{
    const int row = m_shown->rowOf(bankRow);
    if (row >= 0)
        m_L1->scrollTo(m_shown->index(row, BankListModel::BookColumn));
}

void QuestionEditor::showPickedVerse()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    m_filling = true;
    showVerseFields(m_bank->rows()[row].entry);
    m_filling = false;
}

void QuestionEditor::addVerse()
{
    m_bank->appendEntry(verseFields());
    // The selection stays; the new row is brought into view at the end of the list
    // (while the find box shows it).
    scrollToBankRow(m_bank->rowCount() - 1);
}

void QuestionEditor::changeVerse()
{
    const int row = selectedRow();
    if (row >= 0)
        m_bank->replaceEntry(row, verseFields());
}

void QuestionEditor::deleteVerse()
{
    const int row = selectedRow();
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
    auto *box =
        new QMessageBox(QMessageBox::Question, QStringLiteral("삭제"),
                        QStringLiteral("이 구절을 성경 목록에서 지울까요?\n\n%1").arg(verseForQuestion(asked.entry)),
                        QMessageBox::Yes | QMessageBox::No, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setDefaultButton(QMessageBox::No);
    m_deleteQuestion = box;
    connect(box, &QMessageBox::accepted, this, [this, row, asked] {
        // The row asked about, unless the list changed under the question.
        const BankRows &rows = m_bank->rows();
        if (row >= rows.size() || rows[row] != asked)
            return;
        m_bank->removeEntry(row);
        // No other row takes over the selection: a second press cannot remove a
        // second verse unseen.
        m_L1->selectionModel()->clearSelection();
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
            scrollToBankRow(m_bank->rowCount() - 1);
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
    verses[index] = verseFields();
    QStringList words;
    for (QLineEdit *word : m_Word)
        words.append(word->text());
    names[index] = nameWords::entryFromWords(words);

    // The three files change together or not at all; the tables change only
    // when all three are written.
    WriteBatch batch;
    const QString verseSet = QuestionFolder::file("\\QST.KVD");
    const QString nameSet = QuestionFolder::file("\\QST2.KVD");
    batch.write(verseSet, [&] { return saveVerseSet(verseSet, verses); });
    batch.write(nameSet, [&] { return saveNameSet(nameSet, names); });
    batch.write(bankPath(), [this] { return Save_TData(); });
    if (batch.failed()) {
        showWriteFailure(batch.failure(), QStringLiteral("원인을 고친 뒤 다시 누르거나 취소를 누르십시오."));
        return;
    }
    m_globals.verseTable[index] = verses[index];
    m_globals.nameTable[index] = names[index];
    Main_Renew();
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
    const WriteResult result = Save_TData();
    // A bank that cannot be written keeps the editor open once, so that the
    // changes made to the list are not lost unnoticed; cancelling again leaves
    // without them, so the user is never shut in.
    if (!result.ok && !m_cancelRefused) {
        m_cancelRefused = true;
        showWriteFailure(result, QStringLiteral("원인을 고친 뒤 다시 누르십시오. 한 번 더 취소하면 목록에서 바꾼 것을 "
                                                "버리고 닫습니다."));
        return false;
    }
    Main_Renew();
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
