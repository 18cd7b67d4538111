#pragma once

#include <QDialog>
#include <QStringList>
#include <vector>

class QLineEdit;
class QSpinBox;

// Asks for 2 to 6 teams and their names (1팀, 2팀, ... unless edited).
class TeamSetupDialog : public QDialog {
    Q_OBJECT
  public:
    explicit TeamSetupDialog(const QStringList &names, QWidget *parent = nullptr);

    QSpinBox *countBox() const { return m_count; }
    QLineEdit *nameField(int team) const { return m_names.at(static_cast<std::size_t>(team)); }
    // The names of the teams asked for, in order.
    QStringList names() const;

  private:
    void showFields();

    QSpinBox *m_count;
    std::vector<QLineEdit *> m_names;
};
