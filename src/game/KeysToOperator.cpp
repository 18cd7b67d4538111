#include "game/KeysToOperator.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

KeysToOperator::KeysToOperator(QWidget &shown, QWidget &operatorWindow)
    : QObject(&shown), m_shown(shown), m_operator(&operatorWindow)
{
    m_shown.setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    m_shown.setAttribute(Qt::WA_ShowWithoutActivating);
    m_shown.setFocusPolicy(Qt::NoFocus);
    for (QWidget *child : m_shown.findChildren<QWidget *>())
        child->setFocusPolicy(Qt::NoFocus);
    // Keys a child of the window ignores come up to the window; the filter sees them there.
    m_shown.installEventFilter(this);
}

bool KeysToOperator::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &m_shown || !m_operator)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::WindowActivate:
        // Activated all the same (no window manager, or one that ignores the hint).
        m_operator->activateWindow();
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        forwardKey(event);
        return true;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void KeysToOperator::forwardKey(QEvent *event)
{
    const auto *key = static_cast<QKeyEvent *>(event);
    QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
                   key->nativeModifiers(), key->text(), key->isAutoRepeat(), static_cast<quint16>(key->count()));
    // Where the operator's window sends its keys: the control with the focus, or itself.
    QWidget *target = m_operator->focusWidget() ? m_operator->focusWidget() : m_operator.data();
    QCoreApplication::sendEvent(target, &copy);
}
