#include "game/SpeedList.h"

#include <QLineEdit>

SpeedList::SpeedList(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    addItems({QStringLiteral("30Km"), QStringLiteral("60Km"), QStringLiteral("100Km")});
    connect(lineEdit(), &QLineEdit::textEdited, this, &SpeedList::followTypedText);
}

void SpeedList::followTypedText(const QString &text)
{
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
