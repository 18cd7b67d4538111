#pragma once

#include "data/QuestionBankFile.h"

#include <QAbstractTableModel>

// The question bank as the editor's list shows it: one row per bank row, five
// columns (the sequence number, book, chapter, verse, verse text).
class BankListModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column { NumberColumn, BookColumn, ChapterColumn, VerseColumn, TextColumn, ColumnCount };

    explicit BankListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    const BankRows &rows() const { return m_rows; }
    void setRows(BankRows rows);

    // Appends a row numbered with the last four digits of 10001 + the row count.
    void appendEntry(const VerseEntry &entry);
    // Appends many rows at once, each numbered as appendEntry would.
    void appendEntries(const QList<VerseEntry> &entries);
    // Overwrites the four cells of a row; its number and place stay.
    void replaceEntry(int row, const VerseEntry &entry);
    // Removes a row; the rows after it keep their numbers.
    void removeEntry(int row);

  private:
    BankRows m_rows;
};
