/*
 * Builds the tree view that shows the filter model's rows as a flat, read-only table, and turns
 * view rows into bank rows and back through that model. Column widths come from the view's design
 * width once, in layout units, and are turned into pixels again on each scale change.
 */
#include "editor/BankList.h"

#include "editor/BankFilterModel.h"
#include "editor/BankListModel.h"
#include "geometry/EditorGeometry.h"
#include "services/GameFont.h"
#include "toolkit/TwipsLayout.h"

#include <QHeaderView>
#include <QTreeView>

namespace geo = editorGeometry;

BankList::BankList(QWidget *stage, TwipsLayout &layout, BankFilterModel *shown)
    : QObject(stage), m_layout(layout), m_shown(shown), m_view(new QTreeView(stage))
{
    m_view->setObjectName(QStringLiteral("bankList"));
    m_view->setModel(m_shown);
    // A report view: flat rows of one height (a whole Bible scrolls at once),
    // whole rows selected, nothing edited in place.
    m_view->setRootIsDecorated(false);
    m_view->setItemsExpandable(false);
    m_view->setIndentation(0);
    m_view->setUniformRowHeights(true);
    m_view->setAllColumnsShowFocus(true);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setSortingEnabled(false);
    // No stretching and no minimum size, so applyColumnWidths sets every width exactly, even a
    // very narrow one.
    m_view->header()->setStretchLastSection(false);
    m_view->header()->setSectionsMovable(false);
    m_view->header()->setMinimumSectionSize(0);
    layout.place(m_view, geo::kBankList);
    layout.setFont(m_view, gameFont::kSystemFace, 12);
    // Kept in layout units rather than pixels, so a scale change only converts them again.
    m_columnWidths = geo::columnWidths(layout.rectOf(m_view).width);
    applyColumnWidths();
    connect(m_view, &QTreeView::clicked, this, &BankList::rowClicked);
    connect(&layout, &TwipsLayout::scaleChanged, this, &BankList::applyColumnWidths);
}

int BankList::selectedBankRow() const
{
    const QModelIndexList rows = m_view->selectionModel()->selectedRows();
    // Single selection, so the first selected row is the only one; it is a filter-model row and is
    // mapped to its bank row.
    return rows.isEmpty() ? -1 : m_shown->bankRow(rows.first().row());
}

void BankList::clearSelection()
{
    m_view->selectionModel()->clearSelection();
}

void BankList::scrollToBankRow(int bankRow)
{
    const int row = m_shown->rowOf(bankRow);
    // A bank row the current query hides maps to -1, and nothing scrolls.
    if (row >= 0)
        m_view->scrollTo(m_shown->index(row, BankListModel::BookColumn));
}

void BankList::applyColumnWidths()
{
    for (int column = 0; column < geo::kColumnCount; ++column)
        m_view->header()->resizeSection(column, m_layout.toPixels(m_columnWidths[static_cast<std::size_t>(column)]));
}
