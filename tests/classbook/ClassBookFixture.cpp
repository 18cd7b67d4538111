/*
 * Drives a ClassBookWindow through its widgets as a user would, then reads the record file back
 * through a RecordStore the fixture opens for itself. openBook builds the window with fixed seams:
 * today and now are the fixed Sunday, and the CSV chooser returns whatever csvToRead holds when
 * the button is clicked. click, type, clickCell, makeClass and addChild all send their input into
 * that window, so openBook must run before any of them. record() opens its store on the same path
 * the first time it is asked for and keeps it for the rest of the test.
 */
#include "ClassBookFixture.h"

#include "ProgramWindows.h"
#include "WindowClicks.h"
#include "classbook/ClassPanel.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

ClassBookFixture::~ClassBookFixture()
{
    book.reset();
    m_record.reset();
    deleteAllWindows();
}

ClassBookWindow &ClassBookFixture::openBook()
{
    // Destroying any earlier window first means the new one starts only from what is in the record
    // file, as the program would on its next start.
    book.reset();
    ClassBookWindow::Seams seams;
    seams.today = kSunday;
    seams.now = kSunday.startOfDay();
    // The lambda captures this, so csvToRead is read at the moment of the click, not when the
    // window is built. A test can set it just before clicking the CSV button.
    seams.chooseCsv = [this](QWidget *) { return csvToRead; };
    book = std::make_unique<ClassBookWindow>(recordPath(), std::move(seams));
    // Without this, closing the window would delete it while the unique_ptr still owns it.
    book->setAttribute(Qt::WA_DeleteOnClose, false);
    book->showForm();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(book.get()));
    return *book;
}

RecordStore &ClassBookFixture::record()
{
    // The store is opened on first use and kept after that. Its clock is the same Sunday the
    // window uses.
    if (!m_record) {
        RecordStore::Opened opened = RecordStore::open(recordPath(), kSunday.startOfDay());
        EXPECT_TRUE(opened.store) << "the test's own store did not open";
        m_record = std::move(opened.store);
    }
    return *m_record;
}

void ClassBookFixture::click(const QWidget *control)
{
    // If the control is hidden or disabled, the test fails here and names it by objectName,
    // instead of sending a click that would do nothing.
    ASSERT_TRUE(control->isVisible() && control->isEnabled()) << qPrintable(control->objectName());
    clickWindowOn(*book, control);
}

void ClassBookFixture::type(QLineEdit *box, const QString &text)
{
    click(box);
    // Selecting everything first makes the committed text replace what the box held, rather than
    // add to it.
    box->selectAll();
    // Hangul comes through the input method, committed a syllable at a time.
    for (const QChar ch : text) {
        QInputMethodEvent commit;
        commit.setCommitString(QString(ch));
        QCoreApplication::sendEvent(box, &commit);
    }
}

void ClassBookFixture::clickCell(QTableWidget *table, int row, int column)
{
    QTableWidgetItem *item = table->item(row, column);
    ASSERT_NE(item, nullptr) << "no cell at " << row << ", " << column;
    // Scrolling comes first so that the cell's rectangle lies in the visible viewport. The centre
    // is then mapped from viewport coordinates into the window's coordinates, which is what
    // clickWindowAt is given.
    table->scrollToItem(item);
    const QPoint centre = table->visualItemRect(item).center();
    clickWindowAt(*book, table->viewport()->mapTo(book.get(), centre));
}

void ClassBookFixture::makeClass(const QString &name)
{
    type(book->classes().nameBox(), name);
    click(book->classes().newButton());
}

void ClassBookFixture::addChild(const QString &name)
{
    type(book->roster().nameBox(), name);
    click(book->roster().addButton());
}

QStringList ClassBookFixture::column(const QTableWidget *table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts.append(table->item(row, column) ? table->item(row, column)->text() : QString());
    return texts;
}

int ClassBookFixture::rowOf(const QTableWidget *table, const QString &text, int column)
{
    // Returns -1 when no row holds the text, which is why the tests check the result with GE and
    // LT against 0.
    return int(ClassBookFixture::column(table, column).indexOf(text));
}

QStringList ClassBookFixture::recordedNames(qint64 classId, bool withRemoved)
{
    QStringList names;
    for (const RosterChild &child : record().roster(classId, withRemoved))
        names.append(child.name);
    return names;
}
