/*
 * Runs a Bible import as a timer-driven sequence of phases. A BibleReader reads the bytes a slice
 * at a time, the user then chooses books and chapters, and a BibleImportCursor builds the rows a
 * slice at a time before they are emitted. runSlice is the timer's one callback and does whichever
 * work m_phase calls for, while enterPhase sets the page, labels and buttons for each phase. The
 * choice widgets and the cursor both read the reader's bible(), so the reader is kept until
 * finishImport releases it together with the cursor and the known verses. reject drops the cursor
 * and any partial rows, so versesImported is emitted only from finishImport.
 */
#include "editor/BibleImportDialog.h"

#include "data/bible/BibleFile.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
// These values are also the page indexes: the constructor inserts the pages in this order, so
// setCurrentIndex(ProgressPage) and the others show the matching page.
enum Page { ProgressPage, ChoicePage, ResultPage };

// Shown both under the verse count and in the final summary whenever the reader reports verses it
// dropped.
QString unsoundNote(qsizetype skipped)
{
    return QStringLiteral("\n%1개 구절은 책이나 장·절 번호가 올바르지 않아 파일에서 읽지 않았습니다.").arg(skipped);
}
} // namespace

// The dialog parents every widget. It ends in the Reading phase with the timer stopped, so nothing
// is read until startWithFile or startWithBytes is called.
BibleImportDialog::BibleImportDialog(QWidget *parent)
    : QDialog(parent), m_pages(new QStackedWidget(this)), m_status(new QLabel(this)),
      m_progress(new QProgressBar(this)), m_books(new QListWidget(this)), m_firstChapter(new QComboBox(this)),
      m_lastChapter(new QComboBox(this)), m_count(new QLabel(this)), m_result(new QLabel(this)),
      m_confirm(new QPushButton(QStringLiteral("추가"), this)), m_cancel(new QPushButton(QStringLiteral("취소"), this))
{
    setWindowTitle(QStringLiteral("성경 가져오기"));
    setModal(true);
    resize(520, 460);

    auto *progressPage = new QWidget;
    auto *progressLayout = new QVBoxLayout(progressPage);
    progressLayout->addStretch();
    progressLayout->addWidget(m_status);
    progressLayout->addWidget(m_progress);
    progressLayout->addStretch();
    // The bar counts in thousandths. Reading sets progress() times 1000, and importing sets 1000
    // times done over total, so 300 of 1200 verses gives 250.
    m_progress->setRange(0, 1000);

    auto *choicePage = new QWidget;
    auto *choiceLayout = new QGridLayout(choicePage);
    choiceLayout->addWidget(new QLabel(QStringLiteral("가져올 책을 고르십시오 (여러 권을 고를 수 있습니다)")), 0, 0, 1,
                            4);
    choiceLayout->addWidget(m_books, 1, 0, 1, 4);
    // Several books can be picked. With more than one book selected, updateChapterChoices empties
    // and disables both chapter boxes.
    m_books->setSelectionMode(QAbstractItemView::ExtendedSelection);
    choiceLayout->addWidget(new QLabel(QStringLiteral("장:")), 2, 0);
    choiceLayout->addWidget(m_firstChapter, 2, 1);
    choiceLayout->addWidget(new QLabel(QStringLiteral("부터")), 2, 2);
    auto *toRow = new QHBoxLayout;
    toRow->addWidget(m_lastChapter);
    toRow->addWidget(new QLabel(QStringLiteral("까지")));
    choiceLayout->addLayout(toRow, 2, 3);
    choiceLayout->addWidget(m_count, 3, 0, 1, 4);

    auto *resultPage = new QWidget;
    auto *resultLayout = new QVBoxLayout(resultPage);
    m_result->setWordWrap(true);
    resultLayout->addStretch();
    resultLayout->addWidget(m_result);
    resultLayout->addStretch();

    m_pages->insertWidget(ProgressPage, progressPage);
    m_pages->insertWidget(ChoicePage, choicePage);
    m_pages->insertWidget(ResultPage, resultPage);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_confirm);
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addLayout(buttons);

    // The chapter boxes are refilled before the count, because the count reads its chapter range
    // from those boxes.
    connect(m_books, &QListWidget::itemSelectionChanged, this, [this] {
        updateChapterChoices();
        updateCount();
    });
    connect(m_firstChapter, &QComboBox::currentIndexChanged, this, &BibleImportDialog::updateCount);
    connect(m_lastChapter, &QComboBox::currentIndexChanged, this, &BibleImportDialog::updateCount);
    connect(m_confirm, &QPushButton::clicked, this, &BibleImportDialog::confirm);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Each slice is short, so the window keeps answering while a whole Bible is read.
    m_slices.setInterval(0);
    connect(&m_slices, &QTimer::timeout, this, &BibleImportDialog::runSlice);

    enterPhase(Phase::Reading);
}

void BibleImportDialog::startWithFile(const QString &path)
{
    QByteArray bytes;
    QString error;
    // If the file cannot be read, its error goes on the result page, the phase becomes Failed and
    // the timer is never started.
    if (!readBibleFile(path, bytes, &error)) {
        m_result->setText(error);
        enterPhase(Phase::Failed);
        return;
    }
    startWithBytes(bytes);
}

void BibleImportDialog::startWithBytes(const QByteArray &bytes)
{
    QString error;
    m_reader = BibleReader::forBytes(bytes, &error);
    // With no reader, the error from forBytes is shown and the dialog fails; a later successful
    // call replaces any earlier reader.
    if (!m_reader) {
        m_result->setText(error);
        enterPhase(Phase::Failed);
        return;
    }
    enterPhase(Phase::Reading);
    m_slices.start();
}

void BibleImportDialog::runSlice()
{
    // Each tick passes m_sliceBudget (1500 unless a test sets it) to the current phase. When
    // neither phase has work, as when a test calls runSlice while Choosing, the timer is stopped.
    if (m_phase == Phase::Reading && m_reader) {
        const bool done = m_reader->step(m_sliceBudget);
        m_progress->setValue(static_cast<int>(m_reader->progress() * 1000));
        if (done)
            finishReading();
    } else if (m_phase == Phase::Importing && m_cursor) {
        const bool done = m_cursor->next(m_sliceBudget, m_rows);
        // The check on total avoids a division by zero when an import has no verses.
        if (m_cursor->total() > 0)
            m_progress->setValue(static_cast<int>(1000 * m_cursor->done() / m_cursor->total()));
        if (done)
            finishImport();
    } else {
        m_slices.stop();
    }
}

void BibleImportDialog::finishReading()
{
    m_slices.stop();
    // A reader that finishes with error text goes to Failed instead of showing the choices.
    if (!m_reader->error().isEmpty()) {
        m_result->setText(m_reader->error());
        enterPhase(Phase::Failed);
        return;
    }
    fillChoices();
    enterPhase(Phase::Choosing);
}

void BibleImportDialog::fillChoices()
{
    m_books->clear();
    // List row i stands for books[i]; currentSelection depends on this, using the row number as
    // the book index.
    for (const BibleBook &book : m_reader->bible().books)
        m_books->addItem(book.name + QStringLiteral(" (%1절)").arg(book.verses.size()));
    // Selecting the first book fills the chapter boxes and the count at once. An empty Bible
    // leaves no selection, so the count is 0 and confirm stays disabled.
    if (m_books->count() > 0)
        m_books->item(0)->setSelected(true);
    updateChapterChoices();
    updateCount();
}

void BibleImportDialog::selectBooks(const QList<int> &bookIndexes)
{
    // Indexes with no list item are skipped. Each change in the selection emits
    // itemSelectionChanged, which refills the chapter boxes.
    m_books->clearSelection();
    for (int index : bookIndexes) {
        if (QListWidgetItem *item = m_books->item(index))
            item->setSelected(true);
    }
}

void BibleImportDialog::selectChapters(int first, int last)
{
    // These are positions in the chapter boxes, which hold items only while exactly one book is
    // selected; each change recounts through currentIndexChanged.
    m_firstChapter->setCurrentIndex(first);
    m_lastChapter->setCurrentIndex(last);
}

void BibleImportDialog::updateChapterChoices()
{
    const BibleSelection selection = currentSelection();
    QStringList chapters;
    if (m_reader && selection.books.size() == 1)
        chapters = m_reader->bible().books[selection.books.front()].chapters();
    // The blockers keep clear() and addItems() from calling updateCount while the boxes are half
    // filled. The selection lambda calls updateCount once the refill is done.
    const QSignalBlocker blockFirst(m_firstChapter);
    const QSignalBlocker blockLast(m_lastChapter);
    m_firstChapter->clear();
    m_lastChapter->clear();
    m_firstChapter->addItems(chapters);
    m_lastChapter->addItems(chapters);
    // The default range is the whole book, from its first chapter to its last.
    if (!chapters.isEmpty()) {
        m_firstChapter->setCurrentIndex(0);
        m_lastChapter->setCurrentIndex(static_cast<int>(chapters.size()) - 1);
    }
    // A chapter range belongs to one book; several books come whole.
    m_firstChapter->setEnabled(selection.books.size() == 1);
    m_lastChapter->setEnabled(selection.books.size() == 1);
}

BibleSelection BibleImportDialog::currentSelection() const
{
    BibleSelection selection;
    for (int row = 0; row < m_books->count(); ++row) {
        if (m_books->item(row)->isSelected())
            selection.books.append(row);
    }
    // A chapter range is set only for a single book whose box has a current item. The last chapter
    // is raised to the first if needed, so choosing 5 to 2 gives 5 to 5.
    if (selection.books.size() == 1 && m_firstChapter->currentIndex() >= 0) {
        selection.firstChapter = m_firstChapter->currentIndex();
        selection.lastChapter = std::max(m_firstChapter->currentIndex(), m_lastChapter->currentIndex());
    }
    return selection;
}

qsizetype BibleImportDialog::chosenVerseCount() const
{
    // This is 0 before a reader exists and after finishImport releases it.
    return m_reader ? currentSelection().verseCount(m_reader->bible()) : 0;
}

void BibleImportDialog::updateCount()
{
    const qsizetype count = chosenVerseCount();
    QString text = QStringLiteral("%1개 구절을 목록에 추가합니다.").arg(count);
    if (m_reader && m_reader->skippedVerses() > 0)
        text += unsoundNote(m_reader->skippedVerses());
    m_count->setText(text);
    // updateCount also runs from the chapter boxes' signals in other phases, so the phase check
    // keeps confirm off while reading or importing.
    m_confirm->setEnabled(m_phase == Phase::Choosing && count > 0);
}

void BibleImportDialog::confirm()
{
    // On the result page the button reads 확인 and closes the dialog with accept.
    if (m_phase == Phase::Finished || m_phase == Phase::Failed) {
        accept();
        return;
    }
    // This guard ignores presses and direct calls outside Choosing, and choices that hold no
    // verse.
    if (m_phase != Phase::Choosing || chosenVerseCount() == 0)
        return;
    m_selection = currentSelection();
    m_cursor = std::make_unique<BibleImportCursor>(m_reader->bible(), m_selection, &m_known);
    m_rows.clear();
    // Reserving the cursor's total lets the slices append without growing the list again and
    // again.
    m_rows.reserve(m_cursor->total());
    enterPhase(Phase::Importing);
    m_slices.start();
}

void BibleImportDialog::reject()
{
    // The timer stops first, so no slice runs after the dialog closes. A finished or failed dialog
    // keeps its phase; any earlier phase drops its partial work and is marked Cancelled.
    m_slices.stop();
    if (m_phase != Phase::Finished && m_phase != Phase::Failed) {
        m_cursor.reset();
        m_rows.clear();
        m_phase = Phase::Cancelled;
    }
    QDialog::reject();
}

void BibleImportDialog::finishImport()
{
    m_slices.stop();
    QString text = QStringLiteral("%1개 구절을 목록에 추가했습니다.").arg(m_rows.size());
    if (m_cursor->alreadyThere() > 0)
        text += QStringLiteral("\n%1개 구절은 이미 목록에 있어 건너뛰었습니다.").arg(m_cursor->alreadyThere());
    if (m_cursor->changed() > 0)
        text += QStringLiteral("\n%1개 구절은 파일에 쓸 수 없는 글자(; 또는 완성형 밖의 글자)를 고치거나 뺐습니다.")
                    .arg(m_cursor->changed());
    if (m_reader->skippedVerses() > 0)
        text += unsoundNote(m_reader->skippedVerses());
    m_result->setText(text);
    // The changed count is read before the cursor is released, because the signal still needs it
    // afterwards.
    const qsizetype changed = m_cursor->changed();
    // The Bible as read and the rows known before are done with: their memory goes
    // back before the list takes the rows.
    m_cursor.reset();
    m_reader.reset();
    m_known = KnownVerses();
    enterPhase(Phase::Finished);
    // The signal is emitted after the phase becomes Finished. Assigning an empty list afterwards
    // drops the dialog's own hold on the rows.
    emit versesImported(m_rows, changed);
    m_rows = {};
}

void BibleImportDialog::enterPhase(Phase phase)
{
    // Choosing relabels confirm and lets updateCount decide whether it is enabled. The result
    // phases enable confirm as 확인, and cancel stays usable only after a failure.
    m_phase = phase;
    switch (phase) {
    case Phase::Reading:
        m_status->setText(QStringLiteral("성경 파일을 읽는 중입니다…"));
        m_progress->setValue(0);
        m_pages->setCurrentIndex(ProgressPage);
        m_confirm->setEnabled(false);
        m_cancel->setText(QStringLiteral("취소"));
        break;
    case Phase::Choosing:
        m_pages->setCurrentIndex(ChoicePage);
        m_confirm->setText(QStringLiteral("추가"));
        updateCount();
        break;
    case Phase::Importing:
        m_status->setText(QStringLiteral("구절을 목록에 넣는 중입니다…"));
        m_progress->setValue(0);
        m_pages->setCurrentIndex(ProgressPage);
        m_confirm->setEnabled(false);
        break;
    case Phase::Cancelled:
    case Phase::Finished:
    case Phase::Failed:
        m_pages->setCurrentIndex(ResultPage);
        m_confirm->setText(QStringLiteral("확인"));
        m_confirm->setEnabled(true);
        m_cancel->setEnabled(phase == Phase::Failed);
        m_cancel->setText(QStringLiteral("닫기"));
        break;
    }
}

// This is null until a reader exists and again after finishImport.
const BibleText *BibleImportDialog::bible() const
{
    return m_reader ? &m_reader->bible() : nullptr;
}

QString BibleImportDialog::message() const
{
    // This is the result page's text: an error, or the summary of the import.
    return m_result->text();
}
