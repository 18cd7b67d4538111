/*
 * Lists the visitors of the open class in a table and turns one into a roster child when its row's
 * button is clicked. openClass records the class id and rebuilds the rows through fill, which
 * reads the visitors from the record's store. adopt turns down a nickname already on the roster,
 * asks the store to adopt the visitor, reports through told and adopted, and queues another fill.
 * With no store, or with class 0, the table has no rows and is disabled.
 */
#include "classbook/VisitorPanel.h"

#include "classbook/BookControls.h"
#include "classbook/ClassRecord.h"
#include "data/record/RosterText.h"
#include "geometry/ClassBookGeometry.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

namespace {
// These indices must follow the order of the three header labels: day, nickname, then an empty
// header over the buttons.
constexpr int kDayColumn = 0;
constexpr int kNameColumn = 1;
constexpr int kAdoptColumn = 2;
} // namespace

VisitorPanel::VisitorPanel(ClassRecord &record, const BookControls &controls, QObject *parent)
    : QObject(parent), m_record(record),
      m_table(controls.table("visitors", {QStringLiteral("날짜"), QStringLiteral("별명"), QString()},
                             classBookGeometry::kVisitorTable))
{
    controls.caption("visitorCaption", QStringLiteral("명단에 없던 아이"), classBookGeometry::kVisitorCaption, 14);
    QHeaderView *header = m_table->horizontalHeader();
    // With stretching of the last section off, the button column keeps its content width and the
    // nickname column takes the rest.
    header->setStretchLastSection(false);
    header->setSectionResizeMode(kDayColumn, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(kAdoptColumn, QHeaderView::ResizeToContents);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setToolTip(QStringLiteral("넣기를 누르면 명단에 들어가고, 그날의 답도 함께 옮겨져요."));
}

void VisitorPanel::openClass(qint64 classId)
{
    m_class = classId;
    fill();
}

void VisitorPanel::fill()
{
    RecordStore *store = m_record.store();
    // Class 0 stands for no class opened; with it or without a store, the table gets zero rows.
    const QList<Visitor> visitors = store && m_class != 0 ? store->visitors(m_class) : QList<Visitor>{};
    m_table->clearContents();
    m_table->setRowCount(int(visitors.size()));
    for (int row = 0; row < visitors.size(); ++row) {
        const Visitor &visitor = visitors[row];
        auto *day = new QTableWidgetItem(visitor.day.toString(QStringLiteral("M. d.")));
        auto *name = new QTableWidgetItem(visitor.nickname);
        // A long nickname is cut in the column; the tip shows it whole.
        name->setToolTip(visitor.nickname + QStringLiteral(": ") + QString::number(visitor.games) +
                         QStringLiteral("판"));
        m_table->setItem(row, kDayColumn, day);
        m_table->setItem(row, kNameColumn, name);
        auto *button = new QPushButton(QStringLiteral("넣기"));
        button->setObjectName(QStringLiteral("adoptVisitor"));
        // Keeps the button from becoming a default button that the Enter key would press.
        button->setAutoDefault(false);
        button->setFont(m_table->font());
        // The visitor is captured by value, so the click still has its data after this list is
        // gone.
        connect(button, &QPushButton::clicked, this, [this, visitor] { adopt(visitor); });
        m_table->setCellWidget(row, kAdoptColumn, button);
    }
    // Disabled under the same condition that left the list empty.
    m_table->setEnabled(store && m_class != 0);
}

void VisitorPanel::adopt(const Visitor &visitor)
{
    RecordStore *store = m_record.store();
    // A click can come after the store is gone or the class was reset to 0; nothing is done then.
    if (!store || m_class == 0)
        return;
    // The record would take a second child of the same name, and the phones' list
    // could not tell the two apart.
    for (const RosterChild &child : store->roster(m_class, true)) {
        // The nickname is compared after rostertext::cleanName, so one that differs from a roster
        // name only in what that cleaning removes still counts as a duplicate.
        if (child.name == rostertext::cleanName(visitor.nickname)) {
            emit told(
                QStringLiteral("명단에 같은 이름이 벌써 있어서 넣지 않았어요. 명단의 이름을 바꾼 다음 넣어 주세요."));
            return;
        }
    }
    const qint64 child = m_record.made(store->adoptVisitor(m_class, visitor.day, visitor.nickname));
    // A zero id means no child was made, and the panel then emits nothing.
    if (child == 0)
        return;
    emit told(visitor.nickname + QStringLiteral(" 어린이를 명단에 넣었어요. 그날의 답도 함께 옮겼어요."));
    emit adopted(child);
    // The button that was clicked goes with its row: deleted once its click is over.
    QMetaObject::invokeMethod(this, &VisitorPanel::fill, Qt::QueuedConnection);
}
