/*
 * Holds the bank as a flat table of BankRow values, each a sequence number and a verse entry,
 * shown in five read-only display columns. Every change goes through setRows, the append methods,
 * replaceEntry or removeEntry, each wrapped in its model signals so the filter model can follow
 * the bank row by row.
 */
#include "editor/BankListModel.h"

BankListModel::BankListModel(QObject *parent) : QAbstractTableModel(parent) {}

int BankListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int BankListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant BankListModel::data(const QModelIndex &index, int role) const
{
    // Only display text is given; any other role, or a row past the end, gets an empty value.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_rows.size())
        return {};
    const BankRow &row = m_rows[index.row()];
    switch (index.column()) {
    case NumberColumn:
        return row.sequence;
    case BookColumn:
        return row.entry.book;
    case ChapterColumn:
        return row.entry.chapter;
    case VerseColumn:
        return row.entry.verse;
    case TextColumn:
        return row.entry.verseText;
    default:
        return {};
    }
}

QVariant BankListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case NumberColumn:
        return QStringLiteral("번호");
    case BookColumn:
        return QStringLiteral("성경제목");
    case ChapterColumn:
        return QStringLiteral("장");
    case VerseColumn:
        return QStringLiteral("절");
    case TextColumn:
        return QStringLiteral("성경내용");
    default:
        return {};
    }
}

Qt::ItemFlags BankListModel::flags(const QModelIndex &index) const
{
    // Enabled and selectable but never editable; ItemNeverHasChildren matches the flat table.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
}

void BankListModel::setRows(BankRows rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void BankListModel::appendEntry(const VerseEntry &entry)
{
    const int count = rowCount();
    beginInsertRows(QModelIndex(), count, count);
    // The sequence number is the new row's place from 1: appending to three rows gives
    // bankSequenceNumber(4).
    m_rows.append(BankRow{bankSequenceNumber(count + 1), entry});
    endInsertRows();
}

void BankListModel::appendEntries(const QList<VerseEntry> &entries)
{
    if (entries.isEmpty())
        return;
    const int count = rowCount();
    beginInsertRows(QModelIndex(), count, count + static_cast<int>(entries.size()) - 1);
    m_rows.reserve(count + entries.size());
    for (const VerseEntry &entry : entries)
        m_rows.append(BankRow{bankSequenceNumber(m_rows.size() + 1), entry});
    endInsertRows();
}

void BankListModel::replaceEntry(int row, const VerseEntry &entry)
{
    // An out-of-range row is ignored with no signal.
    if (row < 0 || row >= rowCount())
        return;
    m_rows[row].entry = entry;
    // The number column is left out of the signal because replacing an entry keeps its sequence
    // number.
    emit dataChanged(index(row, BookColumn), index(row, TextColumn), {Qt::DisplayRole});
}

void BankListModel::removeEntry(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.removeAt(row);
    endRemoveRows();
}
