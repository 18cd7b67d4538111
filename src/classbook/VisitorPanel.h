#pragma once

#include "data/record/RecordTypes.h"

#include <QObject>

class BookControls;
class ClassRecord;
class QTableWidget;

// The visitors who played with the open class under a nickname, each with the one
// button that makes them a child of the roster, their answers of that day with them.
class VisitorPanel : public QObject {
    Q_OBJECT
  public:
    VisitorPanel(ClassRecord &record, const BookControls &controls, QObject *parent = nullptr);

    QTableWidget *table() const { return m_table; }
    void openClass(qint64 classId);

  signals:
    // A visitor became a child of the roster.
    void adopted(qint64 childId);
    void told(const QString &message);

  private:
    void fill();
    void adopt(const Visitor &visitor);

    ClassRecord &m_record;
    QTableWidget *m_table;
    qint64 m_class = 0;
};
