#pragma once

#include "play/phone/PhoneRoom.h"

#include <QJsonValue>
#include <optional>

// The words of the phone messages that are not the messages' own: what a phone is
// told when its join or its answer is refused, and a whole number read from one.
namespace phoneWords {

// A whole number in JSON, within int's range, or nothing.
std::optional<int> wholeNumber(const QJsonValue &value);
// The reason a refused join names to its phone ("" for a join that was not refused).
const char *reasonFor(PhoneRoom::JoinOutcome outcome);
// The reason an ignored answer names to its phone ("" for one that counted).
const char *reasonFor(PhoneRoom::AnswerOutcome outcome);

} // namespace phoneWords
