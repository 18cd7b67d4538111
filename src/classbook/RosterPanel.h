#pragma once

#include "data/record/RecordTypes.h"
#include "data/record/RosterText.h"

#include <QDate>
#include <QHash>
#include <QObject>
#include <functional>

class BookControls;
class ClassRecord;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

// The roster of the open class in 가나다 order, each child with the day's attendance
// beside the name: add, rename, remove and restore one child, or many at once from a
// pasted column or a CSV file. A click on the 출석 column marks the child by hand.
class RosterPanel : public QObject {
    Q_OBJECT
  public:
    // Asks for the CSV file to read; an empty name when the teacher gave none.
    using CsvChooser = std::function<QString(QWidget *parent)>;

    RosterPanel(ClassRecord &record, const BookControls &controls, QDate today, CsvChooser chooseCsv,
                QObject *parent = nullptr);

    QTableWidget *table() const { return m_table; }
    QDateEdit *dayBox() const { return m_dayBox; }
    QLineEdit *nameBox() const { return m_nameBox; }
    QPushButton *addButton() const { return m_add; }
    QPushButton *renameButton() const { return m_rename; }
    QPushButton *removeButton() const { return m_remove; }
    QPushButton *restoreButton() const { return m_restore; }
    QPushButton *pasteButton() const { return m_paste; }
    QPushButton *csvButton() const { return m_csv; }
    QPushButton *showRemovedButton() const { return m_showRemoved; }

    void openClass(qint64 classId);
    // Reads the roster and the day's attendance again.
    void reload();

  signals:
    // A child of the class added, renamed, removed or restored.
    void rosterChanged(qint64 classId);
    void told(const QString &message);

  private:
    // After a write to the roster: shown again, and said.
    void changed();
    void fill();
    void followSelection();
    qint64 selectedChild() const;
    const RosterChild *selected() const;
    QString typedName();
    bool onRoster(const QString &name) const;
    void addChild();
    void renameChild();
    void removeChild();
    void restoreChild();
    // Adds every name read that is not yet on the roster (removed children count as
    // on it), and says what it did.
    void addRead(const rostertext::RosterNames &read);
    QString addNames(const QStringList &names);
    void pasteNames();
    void readCsv();
    void markClicked(int row, int column);

    ClassRecord &m_record;
    CsvChooser m_chooseCsv;
    QLineEdit *m_nameBox;
    QPushButton *m_add;
    QPushButton *m_rename;
    QPushButton *m_remove;
    QPushButton *m_restore;
    QPushButton *m_paste;
    QPushButton *m_csv;
    QPushButton *m_showRemoved;
    QDateEdit *m_dayBox;
    QTableWidget *m_table;
    qint64 m_class = 0;
    // Everyone of the class, removed children too; the table shows them when asked.
    QList<RosterChild> m_everyone;
    QList<RosterChild> m_shown;
    QHash<qint64, DayAttendance> m_days;
};
