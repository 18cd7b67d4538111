/*
 * Reads fields out of a message that readPhoneRequest has already checked: texts as sent, and
 * whole numbers, with an absent optional one taking the table's `absent` value.
 */
#include "services/phone/PhoneRequest.h"

#include "services/phone/PhoneMessageWords.h"
#include "services/phone/PhoneRequests.h"

QString PhoneRequest::text(QLatin1StringView field) const
{
    return m_message.value(field).toString();
}

int PhoneRequest::number(QLatin1StringView field) const
{
    const QJsonValue value = m_message.value(field);
    if (value.isUndefined()) {
        const PhoneRequestField *rule = m_kind->field(field);
        return rule ? rule->absent : 0;
    }
    return phoneWords::wholeNumber(value).value_or(0);
}
