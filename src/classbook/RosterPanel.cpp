/*
 * Shows one class's children with their attendance for the chosen day, and writes changes back
 * through ClassRecord. reload reads everyone in the class, removed children too, plus that day's
 * attendance keyed by child id; fill then filters this into m_shown and rebuilds the table,
 * keeping the selected child. Every successful roster write goes through changed, which reloads
 * and emits rosterChanged, while an attendance click only reloads. m_shown is what the table rows
 * index, so the buttons, clicks and selection all read it, and it is rebuilt on every fill.
 */
#include "classbook/RosterPanel.h"

#include "classbook/AttendanceMark.h"
#include "classbook/BookControls.h"
#include "classbook/ClassBookLook.h"
#include "classbook/ClassRecord.h"
#include "data/record/RosterText.h"
#include "geometry/ClassBookGeometry.h"

#include <QClipboard>
#include <QDateEdit>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>

namespace {
constexpr int kChildNameLimit = 16;
constexpr int kNameColumn = 0;
// Column indexes in the roster table: the name first, then the chosen day's mark.
constexpr int kDayColumn = 1;

// A child with nothing recorded that day.
DayAttendance unmarked(qint64 childId, QDate date)
{
    // Only the child and the day are set; every other field keeps its default.
    DayAttendance day;
    day.childId = childId;
    day.day = date;
    return day;
}

QString count(qsizetype people)
{
    // count(3) gives the number followed by the people counter, "3명".
    return QString::number(people) + QStringLiteral("명");
}
} // namespace

RosterPanel::RosterPanel(ClassRecord &record, const BookControls &controls, QDate today, CsvChooser chooseCsv,
                         QObject *parent)
    : QObject(parent), m_record(record), m_chooseCsv(std::move(chooseCsv)),
      m_nameBox(controls.textBox("childName", QStringLiteral("아이 이름"), kChildNameLimit,
                                 classBookGeometry::kChildNameBox)),
      m_add(controls.button("addChild", QStringLiteral("넣기"), classBookGeometry::kAddChildButton)),
      m_rename(controls.button("renameChild", QStringLiteral("이름 바꾸기"), classBookGeometry::kRenameChildButton)),
      m_remove(controls.button("removeChild", QStringLiteral("빼기"), classBookGeometry::kRemoveChildButton)),
      m_restore(controls.button("restoreChild", QStringLiteral("되살리기"), classBookGeometry::kRestoreChildButton)),
      m_paste(controls.button("pasteNames", QStringLiteral("붙여 넣기"), classBookGeometry::kPasteButton)),
      m_csv(controls.button("readCsv", QStringLiteral("CSV 읽기"), classBookGeometry::kCsvButton)),
      m_showRemoved(
          controls.button("showRemoved", QStringLiteral("뺀 아이 보기"), classBookGeometry::kShowRemovedButton)),
      m_dayBox(controls.dateBox("day", today, classBookGeometry::kDayBox)),
      m_table(
          controls.table("roster", {QStringLiteral("이름"), QStringLiteral("출석")}, classBookGeometry::kRosterTable))
{
    controls.caption("rosterCaption", QStringLiteral("명단"), classBookGeometry::kRosterCaption, 14);
    controls.caption("dayCaption", QStringLiteral("출석 날짜"), classBookGeometry::kDayCaption, 10);
    m_table->horizontalHeader()->setStretchLastSection(false);
    m_table->horizontalHeader()->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(kDayColumn, QHeaderView::Fixed);
    // The day column is fixed at 2/7 of the table's width at construction, so a 350-pixel table
    // gives it 100 pixels; the name column stretches over the rest.
    m_table->horizontalHeader()->resizeSection(kDayColumn, m_table->width() * 2 / 7);
    m_showRemoved->setCheckable(true);
    m_paste->setToolTip(QStringLiteral("표에서 이름 한 열을 복사한 다음 누르세요."));
    m_table->setToolTip(QStringLiteral("출석 칸을 누르면 출석과 결석이 바뀌어요."));
    connect(m_add, &QPushButton::clicked, this, &RosterPanel::addChild);
    connect(m_nameBox, &QLineEdit::returnPressed, this, &RosterPanel::addChild);
    connect(m_rename, &QPushButton::clicked, this, &RosterPanel::renameChild);
    connect(m_remove, &QPushButton::clicked, this, &RosterPanel::removeChild);
    connect(m_restore, &QPushButton::clicked, this, &RosterPanel::restoreChild);
    connect(m_paste, &QPushButton::clicked, this, &RosterPanel::pasteNames);
    connect(m_csv, &QPushButton::clicked, this, &RosterPanel::readCsv);
    // Toggling only filters m_everyone again; nothing is read from the record.
    connect(m_showRemoved, &QPushButton::toggled, this, &RosterPanel::fill);
    // A new day needs that day's attendance, so the record is read again.
    connect(m_dayBox, &QDateEdit::dateChanged, this, &RosterPanel::reload);
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &RosterPanel::followSelection);
    connect(m_table, &QTableWidget::cellClicked, this, &RosterPanel::markClicked);
    // Starts with no class open, so the controls stay disabled until the class panel opens one.
    openClass(0);
}

void RosterPanel::openClass(qint64 classId)
{
    m_class = classId;
    // Controls are enabled only with both a class and a store; rename, remove and restore are left
    // to followSelection.
    const bool open = classId != 0 && m_record.store();
    for (QWidget *control :
         std::initializer_list<QWidget *>{m_nameBox, m_add, m_paste, m_csv, m_showRemoved, m_dayBox, m_table})
        control->setEnabled(open);
    reload();
}

void RosterPanel::reload()
{
    RecordStore *store = m_record.store();
    m_everyone.clear();
    m_days.clear();
    if (store && m_class != 0) {
        // m_everyone holds removed children as well; fill decides whether they are shown.
        m_everyone = store->roster(m_class, true);
        // A child without an entry for the day is treated as unmarked when drawn or clicked.
        for (const DayAttendance &day : store->attendance(m_class, m_dayBox->date()))
            m_days.insert(day.childId, day);
    }
    fill();
}

void RosterPanel::changed()
{
    reload();
    emit rosterChanged(m_class);
}

void RosterPanel::fill()
{
    // The selected id is read before m_shown is cleared, because selected() indexes m_shown.
    const qint64 keep = selectedChild();
    m_shown.clear();
    for (const RosterChild &child : std::as_const(m_everyone)) {
        if (!child.removed || m_showRemoved->isChecked())
            m_shown.append(child);
    }
    // Blocked so that rebuilding rows does not run followSelection against a half-built table; it
    // runs once at the end.
    const QSignalBlocker quiet(m_table);
    m_table->setRowCount(int(m_shown.size()));
    int keepRow = -1;
    for (int row = 0; row < m_shown.size(); ++row) {
        const RosterChild &child = m_shown[row];
        auto *name = new QTableWidgetItem(child.removed ? child.name + QStringLiteral(" (뺌)") : child.name);
        auto *mark = new QTableWidgetItem;
        if (child.removed) {
            name->setForeground(classBookLook::kRemoved);
        } else {
            // No entry for the day gives an unmarked record for this child and date.
            const DayAttendance day = m_days.value(child.id, unmarked(child.id, m_dayBox->date()));
            mark->setText(attendanceMark::text(day));
            const bool present = attendanceMark::present(day);
            // Only present and absent get a color; any other state keeps the default text color.
            if (present || day.presence == Presence::Absent)
                mark->setForeground(present ? classBookLook::kPresent : classBookLook::kAbsent);
        }
        mark->setTextAlignment(Qt::AlignCenter);
        m_table->setItem(row, kNameColumn, name);
        m_table->setItem(row, kDayColumn, mark);
        if (child.id == keep)
            keepRow = row;
    }
    // keepRow stays -1 when the kept child is no longer shown, for example after it was removed
    // while removed children are hidden, so the selection is cleared.
    m_table->setCurrentCell(keepRow, kNameColumn);
    followSelection();
}

const RosterChild *RosterPanel::selected() const
{
    const int row = m_table->currentRow();
    // Guards against -1 and against a row past the end of m_shown.
    return row >= 0 && row < m_shown.size() ? &m_shown[row] : nullptr;
}

qint64 RosterPanel::selectedChild() const
{
    const RosterChild *child = selected();
    return child ? child->id : 0;
}

void RosterPanel::followSelection()
{
    const RosterChild *child = selected();
    // A removed child can only be restored; any other child can be renamed or removed.
    m_rename->setEnabled(child && !child->removed);
    m_remove->setEnabled(child && !child->removed);
    m_restore->setEnabled(child && child->removed);
}

QString RosterPanel::typedName()
{
    // Cleaned as the record keeps it, so that a name compares with the roster's.
    const QString name = rostertext::cleanName(m_nameBox->text());
    if (name.isEmpty())
        emit told(QStringLiteral("아이 이름을 적어 주세요."));
    return name;
}

bool RosterPanel::onRoster(const QString &name) const
{
    // Searches m_everyone, so the name of a removed child also blocks adding or renaming to it.
    for (const RosterChild &child : m_everyone) {
        if (child.name == name)
            return true;
    }
    return false;
}

void RosterPanel::addChild()
{
    RecordStore *store = m_record.store();
    const QString name = typedName();
    // Each check returns quietly; an empty name has already been reported by typedName.
    if (!store || m_class == 0 || name.isEmpty())
        return;
    if (onRoster(name)) {
        emit told(QStringLiteral("명단에 같은 이름이 벌써 있어요. 뺀 아이라면 '뺀 아이 보기'에서 되살려 주세요."));
        return;
    }
    // On failure the name stays in the box so the teacher can try again; the reason was already
    // reported by made.
    if (m_record.made(store->addChild(m_class, name))) {
        m_nameBox->clear();
        changed();
    }
}

void RosterPanel::renameChild()
{
    RecordStore *store = m_record.store();
    const qint64 id = selectedChild();
    const QString name = typedName();
    if (!store || id == 0 || name.isEmpty())
        return;
    // Renaming a child to its own current name counts as on the roster and is refused.
    if (onRoster(name)) {
        emit told(QStringLiteral("명단에 같은 이름이 벌써 있어요."));
        return;
    }
    if (m_record.wrote(store->renameChild(id, name))) {
        m_nameBox->clear();
        changed();
    }
}

void RosterPanel::removeChild()
{
    RecordStore *store = m_record.store();
    const RosterChild *child = selected();
    if (!store || !child)
        return;
    // child points into m_shown, which changed() rebuilds, so the name is copied first.
    const QString name = child->name;
    if (m_record.wrote(store->removeChild(child->id))) {
        emit told(name +
                  QStringLiteral(" 어린이를 명단에서 뺐어요. 기록은 남아 있고, '뺀 아이 보기'에서 되살릴 수 있어요."));
        changed();
    }
}

void RosterPanel::restoreChild()
{
    RecordStore *store = m_record.store();
    const RosterChild *child = selected();
    if (!store || !child)
        return;
    const QString name = child->name;
    if (m_record.wrote(store->restoreChild(child->id))) {
        emit told(name + QStringLiteral(" 어린이가 명단에 돌아왔어요."));
        changed();
    }
}

QString RosterPanel::addNames(const QStringList &names)
{
    // The store is not checked here; addRead returns early when there is no store or no class, so
    // it is never null on this path.
    RecordStore *store = m_record.store();
    if (names.isEmpty())
        return QStringLiteral("넣을 이름을 찾지 못했어요.");
    // known starts with every roster name and grows with each added one, so a repeated input name
    // is added once; roster {A} with input [A, B, B] gives 1 added and 2 already.
    QSet<QString> known;
    for (const RosterChild &child : std::as_const(m_everyone))
        known.insert(child.name);
    qsizetype added = 0;
    qsizetype already = 0;
    for (const QString &name : names) {
        if (known.contains(name)) {
            ++already;
            continue;
        }
        // The first failed write stops the loop and later names are not tried; the reason was
        // already reported by made.
        if (!m_record.made(store->addChild(m_class, name)))
            break;
        known.insert(name);
        ++added;
    }
    // With nothing added there is no roster change to report, but the view is still read again so
    // it matches the record.
    if (added > 0)
        changed();
    else
        reload();
    QString message = count(added) + QStringLiteral("을 명단에 넣었어요.");
    if (already > 0)
        message += QStringLiteral(" 이미 있는 이름 ") + count(already) + QStringLiteral("은 그대로 두었어요.");
    return message;
}

void RosterPanel::addRead(const rostertext::RosterNames &read)
{
    // Too large is reported before the class and store are checked, and nothing is added.
    if (read.tooLarge) {
        emit told(QStringLiteral("너무 길어서 읽지 않았어요. 1 MB까지 읽어요."));
        return;
    }
    if (!m_record.store() || m_class == 0)
        return;
    QString message = addNames(read.names);
    // cut means only the first kMaxNames names were read; the rest were dropped before addNames.
    if (read.cut)
        message +=
            QStringLiteral(" 처음 ") + QString::number(rostertext::kMaxNames) + QStringLiteral("명까지만 읽었어요.");
    emit told(message);
}

void RosterPanel::pasteNames()
{
    addRead(rostertext::fromPaste(QGuiApplication::clipboard()->text()));
}

void RosterPanel::readCsv()
{
    // An unset chooser counts the same as a cancelled dialog.
    const QString path = m_chooseCsv ? m_chooseCsv(m_table->window()) : QString();
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        emit told(QStringLiteral("CSV 파일을 읽지 못했어요."));
        return;
    }
    // One byte past the reader's bound is enough for it to know the file is too large.
    addRead(rostertext::fromCsv(file.read(rostertext::kMaxBytes + 1)));
}

void RosterPanel::markClicked(int row, int column)
{
    RecordStore *store = m_record.store();
    // Only a click on the day column of a shown, not-removed child marks anything.
    if (!store || column != kDayColumn || row < 0 || row >= m_shown.size() || m_shown[row].removed)
        return;
    // Copied by value, because reload rebuilds m_shown.
    const RosterChild child = m_shown[row];
    const DayAttendance day = m_days.value(child.id, unmarked(child.id, m_dayBox->date()));
    // afterClick gives the next state from the current one. Only reload follows, since an
    // attendance mark is not a roster change and rosterChanged is not emitted.
    if (m_record.wrote(store->markByHand(m_class, child.id, m_dayBox->date(), attendanceMark::afterClick(day))))
        reload();
}
