#pragma once

#include <QDialog>
#include <QStringList>
#include <vector>

class QLineEdit;
class QMessageBox;
class QSpinBox;

// Asks for 2 to 6 teams and their names (1팀, 2팀, ... unless edited). Fewer teams
// than before drop the last ones: when they have points, it asks first, naming them.
class TeamSetupDialog : public QDialog {
    Q_OBJECT
  public:
    explicit TeamSetupDialog(const QStringList &names, QWidget *parent = nullptr);

    // The points of the teams now playing, in the order of the names given.
    void setTotals(std::vector<int> totals);
    // The teams that the count asked for would drop and their points, "3팀 (120점)".
    QStringList teamsLosingPoints() const;
    // The question before points go, while it is open.
    QMessageBox *dropQuestion() const { return m_dropQuestion; }
    void accept() override;

    QSpinBox *countBox() const { return m_count; }
    QLineEdit *nameField(int team) const { return m_names.at(static_cast<std::size_t>(team)); }
    // The names of the teams asked for, in order.
    QStringList names() const;

  private:
    void showFields();

    QSpinBox *m_count;
    std::vector<QLineEdit *> m_names;
    QStringList m_currentNames;
    std::vector<int> m_totals;
    QMessageBox *m_dropQuestion = nullptr;
};
