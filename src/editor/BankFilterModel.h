#pragma once

#include "data/bible/VerseQuery.h"

#include <QAbstractProxyModel>
#include <vector>

class BankListModel;

// The bank list as the find box shows it: the rows of the bank that match the
// query, in bank order. A view only: the bank itself is never changed here, and rows
// added, changed or deleted in the bank come and go as they match.
class BankFilterModel : public QAbstractProxyModel {
    Q_OBJECT
  public:
    explicit BankFilterModel(BankListModel *bank, QObject *parent = nullptr);

    // Filters by what is typed. A query typed on from the last one looks only
    // through the last one's matches.
    void setQueryText(const QString &typed);
    const VerseQuery &query() const { return m_query; }
    bool showsEverything() const { return m_query.kind() == VerseQuery::Kind::Everything; }
    // The bank row shown at a row of this model, and back (-1 when not shown).
    int bankRow(int row) const;
    int rowOf(int bankRow) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex mapToSource(const QModelIndex &proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex &sourceIndex) const override;
    // The column titles stay when no row matches.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  private:
    bool matches(int bankRow) const;
    // Looks through the candidates (every row when null), skipping the words they
    // are known to hold.
    void refilter(const std::vector<int> *candidates, std::size_t wordsMatched);
    void bankRowsAboutToBeInserted(int first, int last);
    void bankRowsInserted(int first, int last);
    void bankRowsAboutToBeRemoved(int first, int last);
    void bankRowsRemoved(int first, int last);
    void bankDataChanged(int top, int bottom);
    // Where a bank row is or would go among the shown rows.
    std::vector<int>::iterator placeOf(int bankRow);

    BankListModel *m_bank;
    VerseQuery m_query;
    // The bank rows shown, ascending; unused while everything is shown.
    std::vector<int> m_rows;
    bool m_inserting = false;
    bool m_removing = false;
};
