#pragma once

#include "TestFolder.h"
#include "classbook/ClassBookWindow.h"
#include "data/record/RecordStore.h"

#include <QDate>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

class QLineEdit;
class QTableWidget;

// A class book on a record file of its own, clicked and typed into as a teacher does.
// The record is read back through a store of the test's own, as the program would
// find it next time.
class ClassBookFixture : public ::testing::Test {
  public:
    // The first column of a table, top to bottom.
    static QStringList column(const QTableWidget *table, int column = 0);
    static int rowOf(const QTableWidget *table, const QString &text, int column = 0);

  protected:
    // A Sunday, so that the day the window opens on is one the tests can name.
    static inline const QDate kSunday{2026, 12, 13};

    ~ClassBookFixture() override;

    QString recordPath() const { return folder.file(QStringLiteral("Korvanel-record.db")); }
    // The window on the record file, shown; the one before it, if any, closed first.
    ClassBookWindow &openBook();
    // The test's own connection to the record file.
    RecordStore &record();

    void click(const QWidget *control);
    void type(QLineEdit *box, const QString &text);
    void clickCell(QTableWidget *table, int row, int column);
    // A class made through the window, and open in it.
    void makeClass(const QString &name);
    void addChild(const QString &name);
    // The names of the class's roster in the record, removed children too.
    QStringList recordedNames(qint64 classId, bool withRemoved = false);

    TestFolder folder;
    QString csvToRead;
    std::unique_ptr<ClassBookWindow> book;

  private:
    std::unique_ptr<RecordStore> m_record;
};
