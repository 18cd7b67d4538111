#include "game/phone/JoinPanel.h"

#include "game/phone/QrPicture.h"
#include "services/phone/FirewallHint.h"

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

QLabel *plainLabel(const QString &text, int pointSize, bool bold, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    // Nicknames and team names come from players: never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setPointSize(pointSize);
    font.setBold(bold);
    label->setFont(font);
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
    m_joined = plainLabel(tr("아직 참가한 휴대폰이 없습니다"), 14, false, this);
    m_notice = plainLabel({}, 12, true, this);
    m_notice->setStyleSheet(QStringLiteral("color: #f6c343"));
    m_notice->hide();
    m_standings = plainLabel({}, 12, false, this);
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
}

void JoinPanel::setAddress(const QString &address, const QString &code)
{
    m_address->setText(address);
    m_code->setText(tr("참가 코드 %1").arg(code));
    m_qrText = address + QStringLiteral("/?code=") + code;
    m_qr->setPixmap(QPixmap::fromImage(qrPicture(m_qrText, 5)));
}

void JoinPanel::setJoined(const QStringList &teams, const QList<int> &counts)
{
    int total = 0;
    for (int count : counts)
        total += count;
    QString text = tr("참가한 휴대폰 %1대").arg(total);
    for (qsizetype team = 0; team < teams.size() && team < counts.size(); ++team)
        text += QStringLiteral("\n%1: %2").arg(teams.at(team)).arg(counts.at(team));
    m_joined->setText(text);
}

void JoinPanel::setStandings(const QList<PlayerStanding> &standings)
{
    constexpr qsizetype kShown = 5;
    QStringList lines;
    for (qsizetype i = 0; i < standings.size() && i < kShown; ++i)
        lines.append(tr("%1위 %2  %3점").arg(i + 1).arg(standings.at(i).nickname).arg(standings.at(i).points));
    m_standings->setText(lines.join(u'\n'));
    m_standings->setVisible(!lines.isEmpty());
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
}

void JoinPanel::setNotice(const QString &notice)
{
    m_notice->setText(notice);
    m_notice->setVisible(!notice.isEmpty());
}
