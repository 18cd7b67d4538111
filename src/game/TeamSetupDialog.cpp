/*
 * Lets the teacher choose a team count and edit team names in a form that builds all kMost name
 * rows at once, then hides and disables the rows past the count. The spin box drives showFields,
 * and names() reads only the first count fields. accept checks teamsLosingPoints against the
 * totals given to setTotals, so setTotals must be called before OK for any points to be seen. When
 * teams with points would be dropped, accept opens a non-modal Yes/No question, and only Yes
 * closes the dialog.
 */
#include "game/TeamSetupDialog.h"

#include "play/Teams.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>

TeamSetupDialog::TeamSetupDialog(const QStringList &names, QWidget *parent) : QDialog(parent), m_currentNames(names)
{
    setWindowTitle(QStringLiteral("팀 나누기"));
    auto *form = new QFormLayout(this);
    m_count = new QSpinBox(this);
    m_count->setRange(Teams::kFewest, Teams::kMost);
    // The count starts at the number of names given, raised to kFewest. QSpinBox clamps a longer
    // list to kMost.
    m_count->setValue(static_cast<int>(std::max<qsizetype>(Teams::kFewest, names.size())));
    form->addRow(QStringLiteral("팀 수"), m_count);
    const QStringList defaults = Teams::defaultNames(Teams::kMost);
    for (int i = 0; i < Teams::kMost; ++i) {
        // Rows past the given names take the default name at the same index, so every row holds
        // text even while hidden.
        auto *field = new QLineEdit(i < names.size() ? names.at(i) : defaults.at(i), this);
        field->setMaxLength(12);
        form->addRow(QStringLiteral("%1번 팀").arg(i + 1), field);
        m_names.push_back(field);
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_count, &QSpinBox::valueChanged, this, &TeamSetupDialog::showFields);
    // As large as its rows and no larger: a window manager then draws no resize
    // handle under the buttons, and fewer teams leave no empty space.
    form->setSizeConstraint(QLayout::SetFixedSize);
    showFields();
}

void TeamSetupDialog::showFields()
{
    for (int i = 0; i < Teams::kMost; ++i) {
        const bool used = i < m_count->value();
        m_names[static_cast<std::size_t>(i)]->setEnabled(used);
        // Row 0 is the count box, so team i's row is i + 1.
        static_cast<QFormLayout *>(layout())->setRowVisible(i + 1, used);
    }
}

QStringList TeamSetupDialog::names() const
{
    QStringList names;
    for (int i = 0; i < m_count->value(); ++i)
        names.append(m_names[static_cast<std::size_t>(i)]->text());
    return names;
}

void TeamSetupDialog::setTotals(std::vector<int> totals)
{
    m_totals = std::move(totals);
}

QStringList TeamSetupDialog::teamsLosingPoints() const
{
    QStringList losing;
    // Only teams from the new count onward are checked, and only as far as both the totals and the
    // current names reach. Example: names A, B, C, D with totals {50, 30, 0, 120} and a count of 2
    // gives just "D (120점)", because C's total is 0.
    for (int i = m_count->value(); i < static_cast<int>(m_totals.size()) && i < m_currentNames.size(); ++i)
        if (const int total = m_totals[static_cast<std::size_t>(i)]; total != 0)
            losing.append(m_currentNames.at(i) + QStringLiteral(" (%1점)").arg(total));
    return losing;
}

void TeamSetupDialog::accept()
{
    const QStringList losing = teamsLosingPoints();
    if (losing.isEmpty()) {
        QDialog::accept();
        return;
    }
    m_dropQuestion =
        new QMessageBox(QMessageBox::Question, QStringLiteral("팀 수 줄이기"),
                        QStringLiteral("%1의 점수가 없어집니다.\n팀 수를 줄일까요?").arg(losing.join(", ")),
                        QMessageBox::Yes | QMessageBox::No, this);
    // The box deletes itself when closed. The lambda holds its own pointer to it, and
    // m_dropQuestion is cleared in finished so it never outlives the box.
    m_dropQuestion->setAttribute(Qt::WA_DeleteOnClose);
    m_dropQuestion->setDefaultButton(QMessageBox::No);
    QMessageBox *question = m_dropQuestion;
    connect(question, &QMessageBox::finished, this, [this, question] {
        m_dropQuestion = nullptr;
        // No, Escape or any other way of closing leaves the setup dialog open so the count can be
        // changed.
        if (question->standardButton(question->clickedButton()) == QMessageBox::Yes)
            QDialog::accept();
    });
    m_dropQuestion->open();
}
