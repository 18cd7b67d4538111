#include "game/AudienceLink.h"

#include "game/KeysToOperator.h"
#include "toolkit/FormWindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

AudienceLink::AudienceLink(QWidget &operatorWindow, WindowFactory makeWindow)
    : QObject(&operatorWindow), m_operator(operatorWindow), m_makeWindow(std::move(makeWindow))
{
    connect(qApp, &QGuiApplication::screenRemoved, this, &AudienceLink::screenRemoved);
}

AudienceLink::~AudienceLink()
{
    // The audience window shows the operator's play: it goes first.
    delete m_audience.data();
    delete m_closed.data();
}

QScreen *AudienceLink::otherScreen() const
{
    const QScreen *own = m_operator.screen();
    for (QScreen *screen : QGuiApplication::screens())
        if (screen != own)
            return screen;
    return nullptr;
}

FormWindow *AudienceLink::open()
{
    if (m_audience)
        return m_audience;
    QScreen *target = otherScreen();
    if (!target)
        return nullptr;
    FormWindow *audience = m_makeWindow();
    audience->setAttribute(Qt::WA_DeleteOnClose);
    // The operator keeps the keyboard.
    new KeysToOperator(*audience, m_operator);
    audience->winId(); // the native window, to be put on its screen
    audience->windowHandle()->setScreen(target);
    audience->move(target->geometry().topLeft());
    m_audience = audience;
    m_screen = target;
    audience->installEventFilter(this);
    audience->show();
    audience->setFillScreen(true);
    emit openChanged(true);
    return audience;
}

void AudienceLink::close()
{
    if (m_audience)
        m_audience->close();
}

bool AudienceLink::eventFilter(QObject *watched, QEvent *event)
{
    // Closed by the operator, by its close button or with its screen: gone at once.
    if (event->type() == QEvent::Close && watched == m_audience) {
        m_closed = m_audience;
        m_audience.clear();
        emit openChanged(false);
    }
    return QObject::eventFilter(watched, event);
}

void AudienceLink::screenRemoved(QScreen *screen)
{
    // An unplugged projector takes the audience window with it, rather than
    // covering the operator's screen.
    if (m_audience && (screen == m_screen || !m_screen))
        close();
}
