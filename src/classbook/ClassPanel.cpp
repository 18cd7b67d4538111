/*
 * Keeps the class list in step with the record. fill reads every class, rebuilds the one-column
 * table with the taught class in bold, selects a row, and then reports the taught name and the
 * open class. makeClass, renameClass and chooseClass each write through ClassRecord and, only on
 * success, call fill with the affected id so that class stays selected. m_classes is the copy the
 * table rows index into, and m_chosen is the taught id, read by load and set by chooseClass.
 */
#include "classbook/ClassPanel.h"

#include "classbook/BookControls.h"
#include "classbook/ClassBookLook.h"
#include "classbook/ClassRecord.h"
#include "geometry/ClassBookGeometry.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {
// The name box's length limit for a class name.
constexpr int kClassNameLimit = 20;
const QString kTaughtMark = QStringLiteral("수업하는 반");
} // namespace

ClassPanel::ClassPanel(ClassRecord &record, const BookControls &controls, QObject *parent)
    : QObject(parent), m_record(record),
      m_list(controls.table("classList", {QStringLiteral("반")}, classBookGeometry::kClassList)),
      m_nameBox(
          controls.textBox("className", QStringLiteral("반 이름"), kClassNameLimit, classBookGeometry::kClassNameBox)),
      m_new(controls.button("newClass", QStringLiteral("새 반"), classBookGeometry::kNewClassButton)),
      m_rename(controls.button("renameClass", QStringLiteral("이름 바꾸기"), classBookGeometry::kRenameClassButton)),
      m_choose(controls.button("chooseClass", QStringLiteral("이 반으로 수업"), classBookGeometry::kChooseClassButton))
{
    controls.caption("classCaption", QStringLiteral("반"), classBookGeometry::kClassCaption, 14);
    // The caption above says what the list holds.
    m_list->horizontalHeader()->hide();
    connect(m_new, &QPushButton::clicked, this, &ClassPanel::makeClass);
    connect(m_nameBox, &QLineEdit::returnPressed, this, &ClassPanel::makeClass);
    connect(m_rename, &QPushButton::clicked, this, &ClassPanel::renameClass);
    connect(m_choose, &QPushButton::clicked, this, &ClassPanel::chooseClass);
    connect(m_list, &QTableWidget::itemSelectionChanged, this, &ClassPanel::followSelection);
}

void ClassPanel::load()
{
    RecordStore *store = m_record.store();
    // 0 means no class is taught, the same value openClass returns when no class is open.
    m_chosen = store ? store->chosenClass() : 0;
    // Without the record there is nothing to show or make.
    for (QWidget *control : std::initializer_list<QWidget *>{m_list, m_nameBox, m_new})
        control->setEnabled(store != nullptr);
    fill(m_chosen);
}

qint64 ClassPanel::openClass() const
{
    const int row = m_list->currentRow();
    return row >= 0 && row < m_classes.size() ? m_classes[row].id : 0;
}

void ClassPanel::fill(qint64 select)
{
    RecordStore *store = m_record.store();
    // With no store the list becomes empty, so every row and the selection go away.
    m_classes = store ? store->classes() : QList<SchoolClass>{};
    QString chosenName;
    {
        // Signals are blocked while rows are rebuilt, so itemSelectionChanged does not fire on a
        // half-built table; followSelection runs once at the end instead.
        const QSignalBlocker quiet(m_list);
        m_list->setRowCount(int(m_classes.size()));
        for (int row = 0; row < m_classes.size(); ++row) {
            const SchoolClass &schoolClass = m_classes[row];
            const bool taught = schoolClass.id == m_chosen;
            // The class taught stands out in the list as it does in the banner.
            auto *name = new QTableWidgetItem(schoolClass.name);
            QFont font = m_list->font();
            font.setBold(taught);
            name->setFont(font);
            if (taught) {
                name->setBackground(classBookLook::kChosenRow);
                name->setToolTip(kTaughtMark);
            }
            m_list->setItem(row, 0, name);
            if (taught)
                chosenName = schoolClass.name;
        }
        // Falls back to the first row when select is not in the list, and to -1 (no current cell)
        // when the list is empty; load with m_chosen 0 opens row 0.
        int selectRow = m_classes.isEmpty() ? -1 : 0;
        for (int row = 0; row < m_classes.size(); ++row) {
            if (m_classes[row].id == select)
                selectRow = row;
        }
        m_list->setCurrentCell(selectRow, 0);
    }
    // Emitted on every fill, with an empty name when no class is taught or the taught id is no
    // longer in the list.
    emit chosenChanged(chosenName);
    followSelection();
}

void ClassPanel::followSelection()
{
    const qint64 id = openClass();
    m_rename->setEnabled(id != 0);
    // Once the open class is the one taught, the button says so.
    m_choose->setEnabled(id != 0 && id != m_chosen);
    m_choose->setText(id != 0 && id == m_chosen ? kTaughtMark : QStringLiteral("이 반으로 수업"));
    emit classOpened(id);
}

QString ClassPanel::typedName()
{
    // simplified trims the ends and turns every inner run of whitespace into one space, so "  a
    // b " becomes "a b"; the same cleaned name is written and compared.
    const QString name = m_nameBox->text().simplified();
    if (name.isEmpty())
        emit told(QStringLiteral("반 이름을 적어 주세요."));
    return name;
}

bool ClassPanel::taken(const QString &name)
{
    // An exact match, and it includes the class being renamed, so renaming a class to its own name
    // is refused as taken.
    for (const SchoolClass &schoolClass : std::as_const(m_classes)) {
        if (schoolClass.name == name) {
            emit told(QStringLiteral("같은 이름의 반이 벌써 있어요."));
            return true;
        }
    }
    return false;
}

void ClassPanel::makeClass()
{
    RecordStore *store = m_record.store();
    const QString name = typedName();
    if (!store || name.isEmpty())
        return;
    if (taken(name))
        return;
    // made returns the new id, or 0 after the failure has already been reported through failed, so
    // nothing more is said here.
    if (const qint64 id = m_record.made(store->addClass(name))) {
        fill(id);
        emit told(QStringLiteral("새 반을 만들었어요."));
    }
}

void ClassPanel::renameClass()
{
    RecordStore *store = m_record.store();
    const qint64 id = openClass();
    const QString name = typedName();
    if (!store || id == 0 || name.isEmpty() || taken(name))
        return;
    if (m_record.wrote(store->renameClass(id, name)))
        fill(id);
}

void ClassPanel::chooseClass()
{
    RecordStore *store = m_record.store();
    const qint64 id = openClass();
    if (!store || id == 0)
        return;
    if (m_record.wrote(store->chooseClass(id))) {
        // m_chosen is set before fill, so the bold row, the button and the banner all move to the
        // new class.
        m_chosen = id;
        fill(id);
        emit taughtChosen(id);
    }
}
