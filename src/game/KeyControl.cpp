#include "game/KeyControl.h"

#include "play/GamePlay.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

namespace {

constexpr int kNumberShownFor = 3000; // milliseconds without a key before a typed number is dropped

int digitOf(int key)
{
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

KeyControl::KeyControl(GamePlay &play, QLabel *numberLabel, const QWidget *speedList, QObject *parent)
    : QObject(parent), m_play(play), m_numberLabel(numberLabel), m_speedList(speedList)
{
    m_numberTimer.setSingleShot(true);
    m_numberTimer.setInterval(kNumberShownFor);
    connect(&m_numberTimer, &QTimer::timeout, this, &KeyControl::dropNumber);
    m_numberLabel->hide();
}

bool KeyControl::speedListHasFocus() const
{
    const QWidget *focused = QApplication::focusWidget();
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
        typeDigit(digit);
    else if (key == Qt::Key_Return || key == Qt::Key_Enter)
        answerNumber();
    else if (key == Qt::Key_Backspace && !m_entry.text().isEmpty()) {
        m_entry.erase();
        showNumber();
    } else if (isForward(key))
        forward();
    else if (isBack(key))
        back();
    else
        return false;
    return true;
}

void KeyControl::typeDigit(int digit)
{
    // A number names a tile only while the tiles are covered.
    if (m_play.state() != GameState::Ing)
        return;
    m_entry.type(digit);
    showNumber();
}

void KeyControl::answerNumber()
{
    const int tile = m_entry.tile();
    dropNumber();
    // The same intent a click on the tile's number gives, with the same guards.
    if (tile != TileNumberEntry::kNone)
        m_play.answer(tile);
}

bool KeyControl::dropNumber()
{
    if (m_entry.text().isEmpty())
        return false;
    m_entry.clear();
    showNumber();
    return true;
}

void KeyControl::showNumber()
{
    const QString &text = m_entry.text();
    if (m_numberLabel->text() != text)
        m_numberLabel->setText(text);
    m_numberLabel->setVisible(!text.isEmpty());
    emit numberChanged(text);
    if (text.isEmpty())
        m_numberTimer.stop();
    else
        m_numberTimer.start();
}

// The clicker can start a game that is ready and show a finished game's score; it
// never chooses, ends or leaves a game, so a stray press loses nothing.
void KeyControl::forward()
{
    if (m_play.state() == GameState::Ready)
        m_play.start();
    else if (m_play.state() == GameState::Finish && !m_play.scorePanelShown())
        m_play.showScore();
}

void KeyControl::back()
{
    if (m_play.scorePanelShown())
        m_play.hideScore();
    else if (m_play.versePanelShown())
        m_play.hideVerse();
}
