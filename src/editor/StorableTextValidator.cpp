/*
 * Its validate strips unstorable characters in place and always accepts, emitting refused only
 * when something was dropped.
 */
#include "editor/StorableTextValidator.h"

#include "editor/StorableText.h"

StorableTextValidator::StorableTextValidator(QObject *parent) : QValidator(parent) {}

QValidator::State StorableTextValidator::validate(QString &input, int &pos) const
{
    if (storableText::keepStorable(input, pos))
        emit refused();
    return Acceptable;
}
