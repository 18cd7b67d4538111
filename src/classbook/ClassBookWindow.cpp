/*
 * Builds the class book window: a banner, three panels sharing one ClassRecord, and a message bar
 * at the bottom. It then wires the panels so that opening a class in the class panel loads that
 * class into the roster and visitor panels. Every panel's told signal ends in the message bar, and
 * a failed record write also raises a warning box, with at most one open at a time. The panels
 * must exist before connectParts runs, and the class list is loaded only after the wiring, so its
 * first signals already reach the roster, the visitors and the banner. A fault found while opening
 * the file is held until the window is first shown.
 */
#include "classbook/ClassBookWindow.h"

#include "assets/ProgramIcon.h"
#include "classbook/BookControls.h"
#include "classbook/ClassBookLook.h"
#include "classbook/ClassPanel.h"
#include "classbook/ClassRecord.h"
#include "classbook/VisitorPanel.h"
#include "geometry/ClassBookGeometry.h"
#include "services/GameFont.h"

#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTableWidget>

namespace {
// Sets the widget's background and text colors; autoFillBackground is what makes the Window color
// actually paint behind the widget.
void paint(QWidget *widget, const QColor &background, const QColor &text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}
} // namespace

// Uses today's date, the current time and the real file dialog; the other constructor takes these
// from the caller, so a different date or CSV chooser can be given.
ClassBookWindow::ClassBookWindow(const QString &recordPath, QWidget *parent)
    : ClassBookWindow(recordPath, Seams{QDate::currentDate(), QDateTime::currentDateTime(), askForCsv}, parent)
{
}

ClassBookWindow::ClassBookWindow(const QString &recordPath, Seams seams, QWidget *parent)
    : FormWindow(Frame::FixedWithClose, classBookGeometry::kClientWidth, classBookGeometry::kClientHeight, parent),
      m_record(new ClassRecord(recordPath, seams.now, this))
{
    // Closing frees the window along with its panels and its ClassRecord, since all of them have
    // this window as parent.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("반 관리"));
    // The program's own icon in the title bar and the taskbar, as every window of it.
    setWindowIcon(programIcon());
    paint(stage(), classBookLook::kBackground, Qt::black);
    // One BookControls places the widgets of all three panels on the stage; it is passed by
    // reference and not kept by this window.
    const BookControls controls(layout(), stage());

    makeBanner(controls);
    m_classes = new ClassPanel(*m_record, controls, this);
    m_roster = new RosterPanel(*m_record, controls, seams.today, std::move(seams.chooseCsv), this);
    m_visitors = new VisitorPanel(*m_record, controls, this);

    // The message bar comes after the panels and before connectParts, because tell writes into
    // m_message and the connections need all three panels.
    makeMessageBar();
    connectParts();

    // Loading after connectParts means the first classOpened and chosenChanged from the list's
    // fill already reach the roster, the visitors and the banner.
    m_classes->load();
    // The first step a teacher has to take, or the one that is easy to miss.
    if (m_record->store() && m_classes->list()->rowCount() == 0)
        tell(QStringLiteral("반 이름을 적고 새 반을 눌러 반을 만드세요."));
    else if (m_record->store())
        tell(QStringLiteral("출석 칸을 누르면 출석과 결석이 바뀌어요."));
    if (!m_record->store())
        showChosen(QString());
}

ClassBookWindow::~ClassBookWindow() = default;

// The labels get the banner text color on their own palettes as well, so the title and the taught
// class read against the banner color.
void ClassBookWindow::makeBanner(const BookControls &controls)
{
    auto *banner = new QWidget(stage());
    paint(banner, classBookLook::kBanner, classBookLook::kBannerText);
    layout().place(banner, classBookGeometry::kBanner);
    QLabel *title = controls.caption("title", QStringLiteral("반 관리"), classBookGeometry::kTitle, 20);
    // Empty at first; showChosen fills it, right-aligned at the far end of the banner.
    m_chosen = controls.caption("chosenClass", QString(), classBookGeometry::kChosenClass, 16);
    m_chosen->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel *label : {title, m_chosen}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, classBookLook::kBannerText);
        label->setPalette(palette);
    }
}

void ClassBookWindow::makeMessageBar()
{
    auto *bar = new QWidget(stage());
    paint(bar, classBookLook::kMessageBar, classBookLook::kMessageText);
    layout().place(bar, classBookGeometry::kMessageBar);
    m_message = new QLabel(bar);
    m_message->setObjectName(QStringLiteral("message"));
    // Plain text, so a message that carries a file or child name is never read as rich text.
    m_message->setTextFormat(Qt::PlainText);
    m_message->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout().place(m_message, classBookGeometry::kMessage);
    layout().setFont(m_message, gameFont::kSystemFace, 11);
}

void ClassBookWindow::connectParts()
{
    // Opening a class in the list loads its roster and visitors; an id of 0 leaves the roster
    // empty and its controls disabled.
    connect(m_classes, &ClassPanel::classOpened, m_roster, &RosterPanel::openClass);
    connect(m_classes, &ClassPanel::classOpened, m_visitors, &VisitorPanel::openClass);
    connect(m_classes, &ClassPanel::chosenChanged, this, &ClassBookWindow::showChosen);
    // An adopted visitor joins the roster, so the roster is read again. The window emits
    // rosterChanged itself, because reload alone does not emit it.
    connect(m_visitors, &VisitorPanel::adopted, m_roster, &RosterPanel::reload);
    connect(m_visitors, &VisitorPanel::adopted, this, [this] { emit rosterChanged(m_classes->openClass()); });
    connect(m_roster, &RosterPanel::rosterChanged, this, &ClassBookWindow::rosterChanged);
    connect(m_classes, &ClassPanel::taughtChosen, this, &ClassBookWindow::classChosen);
    connect(m_classes, &ClassPanel::told, this, &ClassBookWindow::tell);
    connect(m_roster, &RosterPanel::told, this, &ClassBookWindow::tell);
    connect(m_visitors, &VisitorPanel::told, this, &ClassBookWindow::tell);
    // Every write that fails through ClassRecord ends in showFault, which shows the message in the
    // bar and in a box.
    connect(m_record, &ClassRecord::failed, this, &ClassBookWindow::showFault);
}

QString ClassBookWindow::askForCsv(QWidget *parent)
{
    // Returns an empty path when the teacher cancels, which readCsv treats as nothing to read.
    return QFileDialog::getOpenFileName(parent, QStringLiteral("이름 CSV 파일 읽기"), QString(),
                                        QStringLiteral("CSV 파일 (*.csv *.txt);;모든 파일 (*)"));
}

void ClassBookWindow::showEvent(QShowEvent *event)
{
    FormWindow::showEvent(event);
    // What went wrong at the opening is told once the window is there to read it over.
    if (!m_openingTold) {
        m_openingTold = true;
        if (!m_record->openingMessage().isEmpty())
            showFault(m_record->openingMessage());
    }
}

void ClassBookWindow::showChosen(const QString &name)
{
    // A missing store wins over any name, so the banner says the record could not be opened
    // whatever class is passed.
    if (!m_record->store())
        m_chosen->setText(QStringLiteral("기록을 열지 못했어요"));
    else if (name.isEmpty())
        m_chosen->setText(QStringLiteral("수업할 반을 골라 주세요"));
    else
        m_chosen->setText(QStringLiteral("수업하는 반: ") + name);
}

void ClassBookWindow::tell(const QString &message)
{
    m_message->setText(message);
}

void ClassBookWindow::showFault(const QString &message)
{
    tell(message);
    // An earlier box is closed first so only one warning is on screen; m_faultBox is a QPointer,
    // so it is already null if that box closed and deleted itself.
    if (m_faultBox)
        m_faultBox->close();
    auto *box = new QMessageBox(QMessageBox::Warning, QStringLiteral("반 관리"), message, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("recordFault"));
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    m_faultBox = box;
    // open() shows the box window-modal and returns at once, so the code that reported the failure
    // carries on.
    box->open();
}
