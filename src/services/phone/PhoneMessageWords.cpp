/*
 * Turns the room's verdict on a join or an answer into the short reason word its phone is told,
 * and reads a whole number from a JSON value with checks that keep the conversion defined. Each
 * reasonFor switches over every outcome, and the outcomes that succeed leave the switch to return
 * an empty reason.
 */
#include "services/phone/PhoneMessageWords.h"

#include <cmath>

namespace phoneWords {

std::optional<int> wholeNumber(const QJsonValue &value)
{
    // A string, a boolean, null or a missing key gives nothing, since JSON numbers are all doubles
    // here.
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // The range first: converting a double outside it (or not finite) is undefined.
    if (!(number >= -1e9 && number <= 1e9) || number != std::trunc(number))
        return std::nullopt;
    return int(number);
}

const char *reasonFor(PhoneRoom::JoinOutcome outcome)
{
    switch (outcome) {
    case PhoneRoom::JoinOutcome::WrongCode:
        return "code";
    case PhoneRoom::JoinOutcome::UnknownToken:
        return "token";
    case PhoneRoom::JoinOutcome::LockedOut:
        return "locked";
    case PhoneRoom::JoinOutcome::NoName:
        return "name";
    case PhoneRoom::JoinOutcome::NoSuchTeam:
        return "team";
    case PhoneRoom::JoinOutcome::AddressFull:
        return "device-full";
    case PhoneRoom::JoinOutcome::RoomFull:
        return "full";
    case PhoneRoom::JoinOutcome::OtherTeamOnDevice:
        return "device-team";
    case PhoneRoom::JoinOutcome::NameTaken:
        return "name-taken";
    case PhoneRoom::JoinOutcome::NotOnRoster:
        return "not-on-roster";
    case PhoneRoom::JoinOutcome::VisitorsFull:
        return "visitors-full";
    case PhoneRoom::JoinOutcome::Freed:
        return "token"; // told by its own message, "unseated"
    case PhoneRoom::JoinOutcome::Joined:
    case PhoneRoom::JoinOutcome::Rejoined:
        break;
    }
    // Only Joined and Rejoined, or a value outside the enum, reach here.
    return "";
}

const char *reasonFor(PhoneRoom::AnswerOutcome outcome)
{
    switch (outcome) {
    case PhoneRoom::AnswerOutcome::Stale:
        return "stale";
    case PhoneRoom::AnswerOutcome::Taken:
        return "taken";
    case PhoneRoom::AnswerOutcome::NotYourTurn:
        return "turn";
    case PhoneRoom::AnswerOutcome::ShutOut:
        return "pause";
    case PhoneRoom::AnswerOutcome::Repeated:
        return "repeated";
    case PhoneRoom::AnswerOutcome::NotCounted:
        return "not-counted";
    case PhoneRoom::AnswerOutcome::WordClosed:
        return "late";
    case PhoneRoom::AnswerOutcome::FromNextWord:
        return "from-next";
    case PhoneRoom::AnswerOutcome::AnsweredAlready:
        return "again";
    case PhoneRoom::AnswerOutcome::NotCovered:
        return "not-covered";
    case PhoneRoom::AnswerOutcome::Right:
    case PhoneRoom::AnswerOutcome::Wrong:
    case PhoneRoom::AnswerOutcome::Late:
    case PhoneRoom::AnswerOutcome::Counted:
        break;
    }
    // Only Right, Wrong, Late and Counted, or a value outside the enum, reach here.
    return "";
}

} // namespace phoneWords
