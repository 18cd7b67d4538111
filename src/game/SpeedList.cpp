/*
 * An editable combo box whose typed text selects an item only on an exact, case-sensitive match.
 * offer replaces the items with signals blocked, so the owner hears only the user's own choices.
 * It takes the focus only by a click and drops it when the popup closes.
 */
#include "game/SpeedList.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

SpeedList::SpeedList(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    // Not the window's first focus: a game screen opens with no text cursor blinking.
    setFocusPolicy(Qt::ClickFocus);
    addItems(speedItems());
    connect(lineEdit(), &QLineEdit::textEdited, this, &SpeedList::followTypedText);
}

QStringList SpeedList::speedItems()
{
    return {QStringLiteral("30Km"), QStringLiteral("60Km"), QStringLiteral("100Km")};
}

void SpeedList::offer(const QStringList &items, int current)
{
    const QSignalBlocker quiet(this);
    clear();
    addItems(items);
    setCurrentIndex(current);
}

void SpeedList::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        // An ignored key event passes on to the parent, so the window handles the page keys.
        event->ignore();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void SpeedList::hidePopup()
{
    QComboBox::hidePopup();
    clearFocus();
}

void SpeedList::followTypedText(const QString &text)
{
    // Text that matches no item gives −1, which selects nothing.
    const int index = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index == currentIndex())
        return;
    // Choosing no item empties the field; the typed text stays as it was.
    const int cursor = lineEdit()->cursorPosition();
    setCurrentIndex(index);
    if (lineEdit()->text() != text) {
        lineEdit()->setText(text);
        lineEdit()->setCursorPosition(cursor);
    }
}
