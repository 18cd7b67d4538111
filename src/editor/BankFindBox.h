#pragma once

#include <QObject>

class BankFilterModel;
class EditorControlMaker;
class QLabel;
class QLineEdit;
class QWidget;
class TwipsLayout;

// The find box over the bank list: every keystroke filters the rows shown, the
// number of rows found sits at the box's right end, and Esc empties it.
class BankFindBox : public QObject {
    Q_OBJECT
  public:
    BankFindBox(QWidget *stage, TwipsLayout &layout, const EditorControlMaker &make, BankFilterModel *shown);

    QLineEdit *box() const { return m_box; }
    QLabel *count() const { return m_count; }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void showFoundCount();

    BankFilterModel *m_shown;
    QLineEdit *m_box = nullptr;
    QLabel *m_count = nullptr;
};
