/*
 * Shows the rows of a BankListModel that match a VerseQuery as a flat proxy. m_rows holds the
 * matching bank rows in ascending order; while the query is Everything it stays empty and proxy
 * rows equal bank rows. setQueryText rebuilds the list through a reset, scanning only the last
 * matches when the new query narrows the old one. The bank's insert, remove and change signals are
 * turned into exact proxy signals so views keep selection and scroll. m_inserting and m_removing
 * record whether an about-to handler made a begin call, so the later handler makes the matching
 * end call only then.
 */
#include "editor/BankFilterModel.h"

#include "editor/BankListModel.h"

#include <algorithm>

BankFilterModel::BankFilterModel(BankListModel *bank, QObject *parent) : QAbstractProxyModel(parent), m_bank(bank)
{
    QAbstractProxyModel::setSourceModel(bank);
    // The reset spans the bank's two signals: views hear begin before the bank changes, and m_rows
    // is rebuilt from the new rows only after.
    connect(bank, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(bank, &QAbstractItemModel::modelReset, this, [this] {
        m_rows.clear();
        if (!showsEverything()) {
            for (int row = 0; row < m_bank->rowCount(); ++row) {
                if (matches(row))
                    m_rows.push_back(row);
            }
        }
        endResetModel();
    });
    connect(bank, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex &, int first, int last) { bankRowsAboutToBeInserted(first, last); });
    connect(bank, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) { bankRowsInserted(first, last); });
    connect(bank, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &, int first, int last) { bankRowsAboutToBeRemoved(first, last); });
    connect(bank, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex &, int first, int last) { bankRowsRemoved(first, last); });
    connect(bank, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                bankDataChanged(topLeft.row(), bottomRight.row());
            });
}

bool BankFilterModel::matches(int bankRow) const
{
    return m_query.matches(m_bank->rows()[bankRow].entry);
}

void BankFilterModel::setQueryText(const QString &typed)
{
    VerseQuery query = VerseQuery::parse(typed);
    // Narrowing needs a real list: while everything is shown m_rows is empty and would offer no
    // candidates at all.
    const bool narrower = query.narrows(m_query) && !showsEverything();
    const std::size_t wordsMatched = narrower ? query.wordsAlreadyMatched(m_query) : 0;
    m_query = std::move(query);
    if (narrower) {
        // Moved out first because refilter clears m_rows; the old matches survive only as this
        // candidate list.
        const std::vector<int> candidates = std::move(m_rows);
        refilter(&candidates, wordsMatched);
    } else {
        refilter(nullptr, 0);
    }
}

void BankFilterModel::refilter(const std::vector<int> *candidates, std::size_t wordsMatched)
{
    beginResetModel();
    m_rows.clear();
    if (!showsEverything()) {
        const BankRows &rows = m_bank->rows();
        if (candidates) {
            for (const int row : *candidates) {
                if (m_query.matchesFromWord(rows[row].entry, wordsMatched))
                    m_rows.push_back(row);
            }
        } else {
            for (int row = 0; row < rows.size(); ++row) {
                if (m_query.matches(rows[row].entry))
                    m_rows.push_back(row);
            }
        }
    }
    endResetModel();
}

int BankFilterModel::bankRow(int row) const
{
    if (row < 0 || row >= rowCount())
        return -1;
    // Callers pass proxy rows; under a filter the row is an index into m_rows, whose value is the
    // bank row.
    return showsEverything() ? row : m_rows[static_cast<std::size_t>(row)];
}

int BankFilterModel::rowOf(int bankRow) const
{
    if (showsEverything())
        return bankRow >= 0 && bankRow < m_bank->rowCount() ? bankRow : -1;
    // The binary search relies on m_rows staying ascending, which every insert below keeps.
    const auto found = std::lower_bound(m_rows.begin(), m_rows.end(), bankRow);
    return found != m_rows.end() && *found == bankRow ? static_cast<int>(found - m_rows.begin()) : -1;
}

std::vector<int>::iterator BankFilterModel::placeOf(int bankRow)
{
    return std::lower_bound(m_rows.begin(), m_rows.end(), bankRow);
}

QModelIndex BankFilterModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return {};
    return createIndex(row, column);
}

QModelIndex BankFilterModel::parent(const QModelIndex &) const
{
    return {};
}

int BankFilterModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return showsEverything() ? m_bank->rowCount() : static_cast<int>(m_rows.size());
}

int BankFilterModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_bank->columnCount();
}

QModelIndex BankFilterModel::mapToSource(const QModelIndex &proxyIndex) const
{
    if (!proxyIndex.isValid())
        return {};
    return m_bank->index(bankRow(proxyIndex.row()), proxyIndex.column());
}

QModelIndex BankFilterModel::mapFromSource(const QModelIndex &sourceIndex) const
{
    if (!sourceIndex.isValid())
        return {};
    const int row = rowOf(sourceIndex.row());
    return row < 0 ? QModelIndex() : index(row, sourceIndex.column());
}

QVariant BankFilterModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return m_bank->headerData(section, orientation, role);
}

void BankFilterModel::bankRowsAboutToBeInserted(int first, int last)
{
    // Only with everything shown do bank and proxy rows match, so the insert can be announced
    // before it happens; under a filter, which new rows match can be checked only once they exist.
    if (showsEverything()) {
        beginInsertRows(QModelIndex(), first, last);
        m_inserting = true;
    }
}

void BankFilterModel::bankRowsInserted(int first, int last)
{
    const int count = last - first + 1;
    if (m_inserting) {
        m_inserting = false;
        endInsertRows();
        return;
    }
    // The shown rows after the gap move down with the bank; then the new rows that
    // match join them.
    auto place = placeOf(first);
    // Example: shown [2,5,9], bank rows 4–5 inserted (count 2): place is at 5, the list becomes
    // [2,7,11], and matching new rows 4 and 5 go in at index 1.
    for (auto it = place; it != m_rows.end(); ++it)
        *it += count;
    std::vector<int> joining;
    for (int row = first; row <= last; ++row) {
        if (matches(row))
            joining.push_back(row);
    }
    if (joining.empty())
        return;
    const int at = static_cast<int>(place - m_rows.begin());
    // Renumbering the rows after the gap needs no signal since their proxy positions do not
    // change; the joining rows form one block at index at.
    beginInsertRows(QModelIndex(), at, at + static_cast<int>(joining.size()) - 1);
    m_rows.insert(m_rows.begin() + at, joining.begin(), joining.end());
    endInsertRows();
}

void BankFilterModel::bankRowsAboutToBeRemoved(int first, int last)
{
    if (showsEverything()) {
        beginRemoveRows(QModelIndex(), first, last);
        m_removing = true;
        return;
    }
    // The shown rows inside first..last form one block between the two lower bounds; when none is
    // shown nothing is announced and m_removing stays false.
    const int from = static_cast<int>(placeOf(first) - m_rows.begin());
    const int to = static_cast<int>(placeOf(last + 1) - m_rows.begin());
    if (from < to) {
        beginRemoveRows(QModelIndex(), from, to - 1);
        m_removing = true;
    }
}

void BankFilterModel::bankRowsRemoved(int first, int last)
{
    const int count = last - first + 1;
    // Runs after the bank has dropped the rows. Example: shown [2,5,9], rows 4–6 removed: 9
    // becomes 6 and 5 is erased, leaving [2,6]; changing values first leaves the iterators valid
    // for the erase.
    if (!showsEverything()) {
        const auto from = placeOf(first);
        const auto to = placeOf(last + 1);
        for (auto it = to; it != m_rows.end(); ++it)
            *it -= count;
        m_rows.erase(from, to);
    }
    if (m_removing) {
        m_removing = false;
        endRemoveRows();
    }
}

void BankFilterModel::bankDataChanged(int top, int bottom)
{
    if (showsEverything()) {
        emit dataChanged(index(top, 0), index(bottom, columnCount() - 1));
        return;
    }
    // A changed row may come into the view or leave it.
    for (int row = top; row <= bottom; ++row) {
        const auto place = placeOf(row);
        const int at = static_cast<int>(place - m_rows.begin());
        const bool shown = place != m_rows.end() && *place == row;
        const bool match = matches(row);
        if (shown && match) {
            emit dataChanged(index(at, 0), index(at, columnCount() - 1));
        } else if (shown) {
            beginRemoveRows(QModelIndex(), at, at);
            m_rows.erase(place);
            endRemoveRows();
        } else if (match) {
            beginInsertRows(QModelIndex(), at, at);
            m_rows.insert(place, row);
            endInsertRows();
        }
    }
}
