#include "game/SettingsStrip.h"

#include "game/ScreenStyle.h"
#include "game/SpeedList.h"
#include "geometry/ScreenGeometry.h"
#include "geometry/ScreenLook.h"
#include "play/GameSession.h"
#include "play/ModeRules.h"
#include "services/GameFont.h"
#include "toolkit/TwipsLayout.h"

#include <QApplication>
#include <QPushButton>

namespace {
constexpr double kClockPoints = 36;
constexpr double kSpeedCaptionPoints = 15.75;
constexpr double kSpeedListPoints = 14.25;
constexpr double kArrowPoints = 7;
} // namespace

SettingsStrip::SettingsStrip(QWidget *surface, TwipsLayout &layout, const ScreenGeometry &geometry,
                             GameSession &session, QObject *parent)
    : QObject(parent), m_session(session)
{
    m_clock = new QLabel(surface);
    layout.place(m_clock, geometry.clock);
    layout.setFont(m_clock, gameFont::kSystemFace, kClockPoints);
    // Centred both ways, so the large digits sit inside the drawn clock box.
    m_clock->setAlignment(Qt::AlignCenter);
    screenStyle::setTextColour(m_clock, screenStyle::kBlue);
    m_clock->setText(session.play().clockCaption());
    connect(&session.play(), &GamePlay::clockTextChanged, m_clock, &QLabel::setText);

    m_speedCaption = new QLabel(session.play().rules().look->speedCaption.toString(), surface);
    layout.place(m_speedCaption, geometry.speedCaption);
    layout.setFont(m_speedCaption, gameFont::kSystemFace, kSpeedCaptionPoints, true);
    m_speedCaption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

void SettingsStrip::addControls(QWidget *surface, TwipsLayout &layout, const ScreenGeometry &geometry)
{
    m_longer = new QPushButton(QStringLiteral("▲"), surface);
    layout.place(m_longer, geometry.lengthUp);
    layout.setFont(m_longer, gameFont::kSystemFace, kArrowPoints);
    connect(m_longer, &QPushButton::clicked, &m_session, &GameSession::lengthen);
    m_shorter = new QPushButton(QStringLiteral("▼"), surface);
    layout.place(m_shorter, geometry.lengthDown);
    layout.setFont(m_shorter, gameFont::kSystemFace, kArrowPoints);
    connect(m_shorter, &QPushButton::clicked, &m_session, &GameSession::shorten);
    for (QPushButton *button : {m_longer, m_shorter}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setStyleSheet(QStringLiteral("padding: 0px;"));
    }
    m_speedList = new SpeedList(surface);
    layout.place(m_speedList, geometry.speedList);
    layout.setFont(m_speedList, gameFont::kSystemFace, kSpeedListPoints);
    m_speedList->setCurrentIndex(m_session.play().speed());
    connect(&m_session.play(), &GamePlay::speedChanged, this, [this](int index) {
        if (m_speedList->currentIndex() != index)
            m_speedList->setCurrentIndex(index);
    });
    connect(m_speedList, &QComboBox::currentIndexChanged, this,
            [this] { m_session.setSpeed(m_speedList->currentIndex()); });
}

bool SettingsStrip::speedListHasFocus() const
{
    const QWidget *focused = QApplication::focusWidget();
    return focused && (focused == m_speedList || m_speedList->isAncestorOf(focused));
}

void SettingsStrip::leaveSpeedList()
{
    if (speedListHasFocus())
        QApplication::focusWidget()->clearFocus();
}
