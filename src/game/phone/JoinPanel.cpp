#include "game/phone/JoinPanel.h"

#include "game/phone/QrPicture.h"
#include "play/phone/PlayerPlaces.h"
#include "services/phone/FirewallHint.h"

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The panel's height over the board at scale 1, where a label's size in points is
// the size it is drawn at; larger and smaller panels scale it.
constexpr double kDesignHeight = 391;
const char *const kDesignPoints = "designPoints";

QLabel *plainLabel(const QString &text, int pointSize, bool bold, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    // Nicknames and team names come from players: never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
    label->setProperty(kDesignPoints, pointSize);
    return label;
}

} // namespace

JoinPanel::JoinPanel(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0x16, 0x32, 0x4f));
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);

    m_qr = new QLabel(this);
    m_qr->setAlignment(Qt::AlignCenter);
    m_address = plainLabel({}, 26, true, this);
    m_code = plainLabel({}, 22, true, this);
    // An address or a code broken in two would be mistyped: they get smaller instead.
    m_address->setWordWrap(false);
    m_code->setWordWrap(false);
    m_joined = plainLabel(tr("아직 참가한 휴대폰이 없습니다"), 14, false, this);
    m_notice = plainLabel({}, 12, true, this);
    m_notice->setStyleSheet(QStringLiteral("color: #f6c343"));
    m_notice->hide();
    m_standings = plainLabel({}, 12, false, this);
    // A line broken in two could break a name: the lines get smaller instead.
    m_standings->setWordWrap(false);
    m_standings->hide();
    QString howTo =
        tr("휴대폰으로 QR 코드를 찍거나 주소를 입력하세요. 휴대폰은 이 노트북과 같은 Wi-Fi에 있어야 합니다.");
    // Only where the system asks about a program that listens.
    if (const QString firewall = firewallHint(); !firewall.isEmpty())
        howTo += QLatin1Char('\n') + firewall;
    auto *firewall = plainLabel(howTo, 10, false, this);
    m_reach = plainLabel({}, 10, false, this);
    m_reach->setStyleSheet(QStringLiteral("color: #f6c343"));
    m_reach->hide();

    auto *text = new QVBoxLayout;
    text->addWidget(plainLabel(tr("휴대폰으로 참가하기"), 18, true, this));
    text->addWidget(m_address);
    text->addWidget(m_code);
    text->addWidget(m_joined);
    text->addWidget(m_standings);
    text->addStretch();
    auto *layout = new QGridLayout(this);
    layout->addWidget(m_qr, 0, 0);
    layout->addLayout(text, 0, 1);
    layout->addWidget(m_notice, 1, 0, 1, 2);
    layout->addWidget(firewall, 2, 0, 1, 2);
    layout->addWidget(m_reach, 3, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    fitText();
}

void JoinPanel::setAddress(const QString &address, const QString &code)
{
    m_address->setText(address);
    m_code->setText(tr("참가 코드 %1").arg(code));
    m_qrText = address + QStringLiteral("/?code=") + code;
    m_qrModule = 0;
    fitText();
}

void JoinPanel::setJoined(const QStringList &teams, const QList<int> &counts, int kept)
{
    int total = 0;
    for (int count : counts)
        total += count;
    // The teams run on in one paragraph, so that six teams take no more lines
    // than their names need.
    QStringList byTeam;
    for (qsizetype team = 0; team < teams.size() && team < counts.size(); ++team)
        byTeam.append(teams.at(team) + QStringLiteral(": ") + QString::number(counts.at(team)));
    QString text = tr("참가한 휴대폰 %1대").arg(total);
    // Seats whose phone has gone are kept for it a while, but no phone is there.
    if (kept > 0)
        text += QStringLiteral(" · ") + tr("연결이 끊긴 휴대폰 %1대").arg(kept);
    if (!byTeam.isEmpty())
        text += u'\n' + byTeam.join(QStringLiteral(" · "));
    m_joined->setText(text);
    fitText();
}

void JoinPanel::setStandings(const QList<PlayerStanding> &standings)
{
    // Five lines in all: the best five, or the best four and how many there are.
    constexpr qsizetype kLines = 5;
    const qsizetype shown = standings.size() > kLines ? kLines - 1 : kLines;
    const QList<int> places = playerPlaces(standings);
    QStringList lines;
    // A nickname is never part of a format: the line is put together from its parts.
    for (qsizetype i = 0; i < standings.size() && i < shown; ++i)
        lines.append(tr("%1위").arg(places.at(i)) + u' ' + standings.at(i).nickname + QStringLiteral("  ") +
                     tr("%1점").arg(standings.at(i).points));
    showList(lines, lines.size(), standings.size());
}

void JoinPanel::setSeatedNames(const QStringList &names)
{
    // A few names to a line, so that a class shows whole in the room the panel has.
    constexpr qsizetype kPerLine = 3;
    constexpr qsizetype kShown = 4 * kPerLine;
    const qsizetype listed = qMin(names.size(), kShown);
    QStringList lines;
    for (qsizetype i = 0; i < listed; i += kPerLine)
        lines.append(names.mid(i, qMin(kPerLine, listed - i)).join(QStringLiteral(" · ")));
    showList(lines, listed, names.size());
}

void JoinPanel::showList(QStringList lines, qsizetype listed, qsizetype players)
{
    // Not everyone is listed: the panel says how many there are, as the phones do.
    if (listed < players)
        lines.append(tr("모두 %1명").arg(players));
    m_standings->setText(lines.join(u'\n'));
    m_standings->setVisible(!lines.isEmpty());
    fitText();
}

void JoinPanel::setReachHint(ReachHint hint)
{
    QString text;
    switch (hint) {
    case ReachHint::None:
        break;
    case ReachHint::ThisComputerOnly:
        text = tr("이 주소는 이 노트북 안에서만 열립니다. 휴대폰이 접속하려면 반 메뉴의 "
                  "\"휴대폰이 접속할 주소\"에서 Wi-Fi 주소를 고르세요.");
        break;
    case ReachHint::NoOtherDevice:
        text = tr("이 네트워크에는 아직 다른 기기가 보이지 않습니다. 휴대폰을 이 노트북과 같은 Wi-Fi에 "
                  "연결하거나, 노트북의 모바일 핫스폿을 켜고 휴대폰을 거기에 연결하세요.");
        break;
    case ReachHint::NobodyReached:
        text = tr("1분이 지나도록 어느 휴대폰도 이 노트북에 닿지 않았습니다. 손님용 Wi-Fi는 기기끼리 서로 "
                  "막아 두는 경우가 많습니다. 노트북의 모바일 핫스폿을 켜고 휴대폰을 거기에 연결해 보세요.");
        break;
    case ReachHint::IfItDoesNotOpen:
        text = tr("휴대폰에서 열리지 않으면: 손님용 Wi-Fi는 기기끼리 서로 막아 두는 경우가 많습니다. "
                  "노트북의 모바일 핫스폿을 켜고 휴대폰을 거기에 연결해 보세요.");
        break;
    }
    m_reach->setText(text);
    m_reach->setVisible(!text.isEmpty());
    fitText();
}

void JoinPanel::setNotice(const QString &notice)
{
    m_notice->setText(notice);
    m_notice->setVisible(!notice.isEmpty());
    fitText();
}

void JoinPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitText();
}

void JoinPanel::applyScale(double scale)
{
    const double pixelsPerPoint = 96.0 / 72.0 * height() / kDesignHeight * scale;
    for (QLabel *label : findChildren<QLabel *>()) {
        const QVariant points = label->property(kDesignPoints);
        if (!points.isValid())
            continue;
        QFont font = label->font();
        font.setPixelSize(std::max(1, static_cast<int>(points.toDouble() * pixelsPerPoint)));
        label->setFont(font);
    }
    // The code stays large enough for a phone's camera across a classroom.
    const int module = std::clamp(static_cast<int>(height() * scale / 78), 3, 12);
    if (!m_qrText.isEmpty() && module != m_qrModule) {
        m_qrModule = module;
        m_qr->setPixmap(QPixmap::fromImage(qrPicture(m_qrText, module)));
    }
}

void JoinPanel::narrowToWidth(QLabel *label, int width)
{
    QFont font = label->font();
    while (font.pixelSize() > 1 && label->fontMetrics().horizontalAdvance(label->text()) > width) {
        font.setPixelSize(font.pixelSize() - 1);
        label->setFont(font);
    }
}

void JoinPanel::fitText()
{
    // The largest scale at which every line shows whole: a taller panel (full
    // screen) reads larger, more teams or players make the text smaller.
    QLayout *grid = layout();
    if (!grid || height() <= 0)
        return;
    const QMargins margins = grid->contentsMargins();
    for (double scale = 1.0;; scale -= 0.05) {
        applyScale(scale);
        const int textWidth = width() - margins.left() - margins.right() - m_qr->sizeHint().width() -
                              std::max(0, static_cast<QGridLayout *>(grid)->horizontalSpacing());
        narrowToWidth(m_address, textWidth);
        narrowToWidth(m_code, textWidth);
        grid->invalidate();
        const QSize least = grid->totalMinimumSize();
        const int height = std::max(least.height(), grid->hasHeightForWidth() ? grid->totalHeightForWidth(width()) : 0);
        const bool fits = least.width() <= width() && height <= this->height();
        if (fits || scale <= 0.3)
            break;
    }
    grid->activate();
}
