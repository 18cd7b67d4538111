#pragma once

#include <QStyledItemDelegate>

// The list's own kind of delegate, counting the cells it paints.
class CountingDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        ++m_cells;
        QStyledItemDelegate::paint(painter, option, index);
    }
    int cells() const { return m_cells; }
    void reset() { m_cells = 0; }

  private:
    mutable int m_cells = 0;
};
