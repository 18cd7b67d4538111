#pragma once

#include "data/VerseEntry.h"
#include "data/bible/BibleReader.h"
#include "data/bible/BibleSelection.h"
#include "data/bible/KnownVerses.h"

#include <QDialog>
#include <QList>
#include <QTimer>
#include <memory>

class QComboBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QStackedWidget;

// Imports verses from a Bible file into the editor's bank list: the file is read
// a slice at a time with a progress bar, the user picks books (or one book and a
// range of its chapters) and sees how many verses will be added, then confirms.
// Verses the bank holds already are left out. Cancelling at any point adds nothing.
class BibleImportDialog : public QDialog {
    Q_OBJECT
  public:
    enum class Phase { Reading, Choosing, Importing, Finished, Failed, Cancelled };

    explicit BibleImportDialog(QWidget *parent = nullptr);

    // Starts reading the file (the caller has asked the user for it).
    void startWithFile(const QString &path);
    void startWithBytes(const QByteArray &bytes);
    // The rows the bank holds, so that the import leaves them out.
    void setBankVerses(const QList<VerseEntry> &rows) { m_known = KnownVerses(rows); }

    Phase phase() const { return m_phase; }
    // Runs one slice of the current phase; the timer calls it, tests may too.
    void runSlice();
    void setSliceBudget(int verses) { m_sliceBudget = verses; }

    // The choice, as the list and the chapter boxes show it.
    void selectBooks(const QList<int> &bookIndexes);
    void selectChapters(int first, int last);
    qsizetype chosenVerseCount() const;
    void confirm();
    // Stops at once; nothing read or chosen so far is added.
    void reject() override;

    const BibleText *bible() const;
    QString message() const;
    QProgressBar *progressBar() const { return m_progress; }
    QListWidget *bookList() const { return m_books; }
    QPushButton *confirmButton() const { return m_confirm; }

  signals:
    // Every chosen verse, cleaned for the question files, once the import is done.
    void versesImported(const QList<VerseEntry> &verses, qsizetype changedCount);

  private:
    void enterPhase(Phase phase);
    void fillChoices();
    void updateChapterChoices();
    void updateCount();
    BibleSelection currentSelection() const;
    void finishReading();
    void finishImport();

    Phase m_phase = Phase::Reading;
    std::unique_ptr<BibleReader> m_reader;
    std::unique_ptr<BibleImportCursor> m_cursor;
    BibleSelection m_selection;
    KnownVerses m_known;
    QList<VerseEntry> m_rows;
    int m_sliceBudget = 1500;
    QTimer m_slices;

    QStackedWidget *m_pages;
    QLabel *m_status;
    QProgressBar *m_progress;
    QListWidget *m_books;
    QComboBox *m_firstChapter;
    QComboBox *m_lastChapter;
    QLabel *m_count;
    QLabel *m_result;
    QPushButton *m_confirm;
    QPushButton *m_cancel;
};
