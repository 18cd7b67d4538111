/*
 * Turns the operator's key presses into game-session calls: a digit, Enter, Backspace and the two
 * clicker directions. A press is refused while the speed list holds the focus, except for the page
 * keys, and when any modifier other than the keypad modifier is held.
 */
#include "game/KeyControl.h"

#include "play/GameSession.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

int digitOf(int key)
{
    // Keypad digits give the same key codes and carry only the keypad modifier, which press lets
    // through.
    return key >= Qt::Key_0 && key <= Qt::Key_9 ? key - Qt::Key_0 : -1;
}

// What presenter clickers send for their two buttons: page keys mostly, arrow keys
// on some.
bool isForward(int key)
{
    return key == Qt::Key_PageDown || key == Qt::Key_Right;
}

bool isBack(int key)
{
    return key == Qt::Key_PageUp || key == Qt::Key_Left;
}

} // namespace

KeyControl::KeyControl(GameSession &session, const QWidget *speedList, QObject *parent)
    : QObject(parent), m_session(session), m_speedList(speedList)
{
}

bool KeyControl::speedListHasFocus() const
{
    const QWidget *focused = QApplication::focusWidget();
    // Also true when the focus is on a child of the list, such as its edit field.
    return focused && (focused == m_speedList || m_speedList->isAncestorOf(focused));
}

bool KeyControl::press(const QKeyEvent *event)
{
    const int key = event->key();
    // Only the page keys pass the speed list by.
    const bool pageKey = key == Qt::Key_PageDown || key == Qt::Key_PageUp;
    if ((speedListHasFocus() && !pageKey) || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    if (const int digit = digitOf(key); digit >= 0)
        m_session.typeDigit(digit);
    else if (key == Qt::Key_Return || key == Qt::Key_Enter)
        m_session.answerTypedNumber();
    else if (key == Qt::Key_Backspace && !m_session.typedNumber().isEmpty())
        m_session.eraseDigit();
    else if (isForward(key))
        m_session.forward();
    else if (isBack(key))
        m_session.back();
    else
        return false;
    return true;
}
