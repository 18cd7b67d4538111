/*
 * Builds the strip in two steps: the constructor makes the clock and the speed caption, and
 * addControls later makes ▲, ▼ and the speed list. The clock follows GamePlay's clock text. The
 * caption and the list's items switch between speeds and word times whenever wordsFromOutside
 * changes. A choice goes from the list to the session through choose, and the session's
 * speedChanged and wordSecondsChanged signals select the matching item in return, each one only in
 * its own mode.
 */
#include "game/SettingsStrip.h"

#include "game/ScreenStyle.h"
#include "game/SpeedList.h"
#include "geometry/ScreenGeometry.h"
#include "geometry/ScreenLook.h"
#include "play/GameSession.h"
#include "play/ModeRules.h"
#include "play/WordTime.h"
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

    m_speedCaption = new QLabel(surface);
    layout.place(m_speedCaption, geometry.speedCaption);
    layout.setFont(m_speedCaption, gameFont::kSystemFace, kSpeedCaptionPoints, true);
    m_speedCaption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    offerChoices();
    connect(&session.play(), &GamePlay::wordsFromOutsideChanged, this, &SettingsStrip::offerChoices);
}

QStringList SettingsStrip::wordTimeItems()
{
    // One item for each wordTime::kChoices entry, in its order, so an item's index is the index
    // into kChoices that choose uses.
    QStringList items;
    for (const int seconds : wordTime::kChoices)
        items.append(QString::number(seconds) + QStringLiteral("초"));
    return items;
}

void SettingsStrip::offerChoices()
{
    const GamePlay &play = m_session.play();
    const bool wordTimes = play.wordsFromOutside();
    const ScreenLook &look = *play.rules().look;
    m_speedCaption->setText((wordTimes ? look.wordTimeCaption : look.speedCaption).toString());
    // Before addControls only the caption changes; addControls calls this again once the list
    // exists.
    if (!m_speedList)
        return;
    if (wordTimes)
        m_speedList->offer(wordTimeItems(), wordTime::choiceIndex(play.wordSeconds()));
    else
        m_speedList->offer(SpeedList::speedItems(), play.speed());
}

void SettingsStrip::choose(int index)
{
    // In speed mode the index passes through as it is, −1 included when the typed text names no
    // speed.
    if (!m_session.play().wordsFromOutside())
        m_session.setSpeed(index);
    else if (index >= 0) // text that names no time keeps the time chosen
        m_session.setWordSeconds(wordTime::kChoices.at(static_cast<std::size_t>(index)));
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
        // Clicking the arrows never takes the keyboard focus away from the game.
        button->setFocusPolicy(Qt::NoFocus);
        button->setStyleSheet(QStringLiteral("padding: 0px;"));
    }
    m_speedList = new SpeedList(surface);
    layout.place(m_speedList, geometry.speedList);
    layout.setFont(m_speedList, gameFont::kSystemFace, kSpeedListPoints);
    offerChoices();
    // The list changes only when it shows something else, so a session change that came from the
    // list is not set again. Setting it still emits currentIndexChanged, which calls choose with
    // the value the session already holds.
    connect(&m_session.play(), &GamePlay::speedChanged, this, [this](int index) {
        if (!m_session.play().wordsFromOutside() && m_speedList->currentIndex() != index)
            m_speedList->setCurrentIndex(index);
    });
    connect(&m_session.play(), &GamePlay::wordSecondsChanged, this, [this](int seconds) {
        const int index = wordTime::choiceIndex(seconds);
        if (m_session.play().wordsFromOutside() && m_speedList->currentIndex() != index)
            m_speedList->setCurrentIndex(index);
    });
    connect(m_speedList, &QComboBox::currentIndexChanged, this, &SettingsStrip::choose);
}

bool SettingsStrip::speedListHasFocus() const
{
    const QWidget *focused = QApplication::focusWidget();
    // The editable list's line edit is a child of it, so focus in the text field counts as the
    // list's.
    return focused && (focused == m_speedList || m_speedList->isAncestorOf(focused));
}

void SettingsStrip::leaveSpeedList()
{
    // Only the widget holding focus is cleared, and only when it is the list or lies inside it.
    if (speedListHasFocus())
        QApplication::focusWidget()->clearFocus();
}
