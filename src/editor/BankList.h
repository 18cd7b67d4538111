#pragma once

#include <QObject>
#include <array>

class BankFilterModel;
class QTreeView;
class QWidget;
class TwipsLayout;

// The bank list: one row a verse of the rows the find box lets through, whole rows
// selected, nothing edited in place; its columns keep their design widths at every scale.
class BankList : public QObject {
    Q_OBJECT
  public:
    BankList(QWidget *stage, TwipsLayout &layout, BankFilterModel *shown);

    QTreeView *view() const { return m_view; }
    // The bank row selected in the list, -1 when none.
    int selectedBankRow() const;
    void clearSelection();
    // Brings a bank row into view, while the find box shows it.
    void scrollToBankRow(int bankRow);

  signals:
    void rowClicked();

  private:
    void applyColumnWidths();

    TwipsLayout &m_layout;
    BankFilterModel *m_shown;
    QTreeView *m_view;
    std::array<double, 5> m_columnWidths{};
};
