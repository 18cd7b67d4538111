#pragma once

#include "data/record/RecordTypes.h"

#include <QObject>

class BookControls;
class ClassRecord;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The classes of this laptop: make one, rename it, and choose the one being taught,
// which the record keeps for next time and the list marks plainly.
class ClassPanel : public QObject {
    Q_OBJECT
  public:
    ClassPanel(ClassRecord &record, const BookControls &controls, QObject *parent = nullptr);

    QTableWidget *list() const { return m_list; }
    QLineEdit *nameBox() const { return m_nameBox; }
    QPushButton *newButton() const { return m_new; }
    QPushButton *renameButton() const { return m_rename; }
    QPushButton *chooseButton() const { return m_choose; }

    // Reads the classes again and shows the chosen one (or the first) as the open class.
    void load();
    qint64 openClass() const;

  signals:
    // The class whose roster the window shows now (0 for none).
    void classOpened(qint64 classId);
    // The teacher chose the class to teach.
    void taughtChosen(qint64 classId);
    // The class being taught, by name (empty when none is chosen).
    void chosenChanged(const QString &name);
    void told(const QString &message);

  private:
    void fill(qint64 select);
    void makeClass();
    void renameClass();
    void chooseClass();
    void followSelection();
    QString typedName();
    // Whether another class has the name already (said when it has).
    bool taken(const QString &name);

    ClassRecord &m_record;
    QTableWidget *m_list;
    QLineEdit *m_nameBox;
    QPushButton *m_new;
    QPushButton *m_rename;
    QPushButton *m_choose;
    QList<SchoolClass> m_classes;
    qint64 m_chosen = 0;
};
