/*
 * Holds the one table of what phones may send, and reads and writes messages against it.
 * readPhoneRequest parses the JSON, finds the request by its "t", and checks every field the table
 * lists with fits(). writePhoneRequest builds a message and passes it back through that same
 * reader, so whatever it writes is something the reader accepts. The field lists are constexpr
 * arrays here. The kinds table is a function-local static whose handlers point at PhoneLink's own
 * members.
 */
#include "services/phone/PhoneRequests.h"

#include "services/phone/PhoneLink.h"
#include "services/phone/PhoneMessageWords.h"
#include "services/phone/PhoneRequest.h"
#include "services/phone/WebSocketFrame.h"

#include <QJsonDocument>

#include <array>

namespace {

using Field = PhoneRequestField;
using Kind = PhoneRequestKind;

// Whole numbers as the link reads them; the room judges what they name.
constexpr int kWhole = 1'000'000'000;
// Texts bounded by nothing but the frame they came in.
constexpr int kFrameText = int(websocket::kMaxTextPayload);
// A seat's token is 32 hex digits, with a count after it in the rare case it repeats.
constexpr int kTokenText = 64;

// Only "code" is required. A join without "team" reads as team -1, and one without "child" reads
// as child 0.
constexpr std::array kJoinFields{
    Field{QLatin1StringView("code"), Field::Kind::Text, true, 0, kFrameText, 0},
    // A nickname typed, or a roster's child tapped (its id, 0 for none).
    Field{QLatin1StringView("name"), Field::Kind::Text, false, 0, kFrameText, 0},
    Field{QLatin1StringView("child"), Field::Kind::WholeNumber, false, 0, kWhole, 0},
    // No team while the class plays without teams.
    Field{QLatin1StringView("team"), Field::Kind::WholeNumber, false, -kWhole, kWhole, -1},
};
constexpr std::array kRejoinFields{
    Field{QLatin1StringView("token"), Field::Kind::Text, true, 0, kTokenText, 0},
};
constexpr std::array kTeamFields{
    Field{QLatin1StringView("team"), Field::Kind::WholeNumber, true, -kWhole, kWhole, 0},
};
// Both signs are allowed because the link only checks that these are whole numbers; the room
// decides whether they name a real round or tile.
constexpr std::array kAnswerFields{
    Field{QLatin1StringView("round"), Field::Kind::WholeNumber, true, -kWhole, kWhole, 0},
    Field{QLatin1StringView("tile"), Field::Kind::WholeNumber, true, -kWhole, kWhole, 0},
};

// Text length is counted in UTF-16 units and checked against least/most. A number passes only if
// wholeNumber yields an int within the limits, so a fraction or a string fails.
bool fits(const Field &field, const QJsonValue &value)
{
    switch (field.kind) {
    case Field::Kind::Text:
        return value.isString() && value.toString().size() >= field.least && value.toString().size() <= field.most;
    case Field::Kind::WholeNumber: {
        const std::optional<int> number = phoneWords::wholeNumber(value);
        return number && *number >= field.least && *number <= field.most;
    }
    }
    // Reached only for a Kind value outside the two cases.
    return false;
}

} // namespace

// A friend of the link: the handlers are its own.
std::span<const PhoneRequestKind> phoneRequests()
{
    // Built once, on the first call, and kept for the program's life, so the spans returned and
    // the pointers from phoneRequestKind stay valid. "leave" lists no fields, so anything sent
    // with it is ignored.
    static const std::array kRequests{
        Kind{QLatin1StringView("join"), Kind::Seat::Before, &PhoneLink::join, kJoinFields},
        Kind{QLatin1StringView("rejoin"), Kind::Seat::Before, &PhoneLink::rejoin, kRejoinFields},
        Kind{QLatin1StringView("team"), Kind::Seat::Needed, &PhoneLink::chooseTeam, kTeamFields},
        Kind{QLatin1StringView("answer"), Kind::Seat::Needed, &PhoneLink::answer, kAnswerFields},
        Kind{QLatin1StringView("leave"), Kind::Seat::Needed, &PhoneLink::leave, {}},
    };
    return kRequests;
}

const PhoneRequestField *PhoneRequestKind::field(QAnyStringView name) const
{
    for (const PhoneRequestField &f : fields) {
        if (QAnyStringView::compare(f.name, name) == 0)
            return &f;
    }
    return nullptr;
}

const PhoneRequestKind *phoneRequestKind(QAnyStringView type)
{
    for (const PhoneRequestKind &kind : phoneRequests()) {
        if (QAnyStringView::compare(kind.type, type) == 0)
            return &kind;
    }
    return nullptr;
}

std::optional<PhoneRequest> readPhoneRequest(const QString &text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    // A parse error, or valid JSON that is an array or a scalar, is no request.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    QJsonObject message = document.object();
    const QJsonValue type = message.value(QLatin1StringView("t"));
    // A "t" that is not a string, such as a number, names no request.
    const PhoneRequestKind *kind = type.isString() ? phoneRequestKind(type.toString()) : nullptr;
    if (!kind)
        return std::nullopt;
    for (const PhoneRequestField &field : kind->fields) {
        const QJsonValue value = message.value(field.name);
        // An absent field fails only if it is required; a present field must fit even if it is
        // optional. For example, a join with "team": 1.5 is rejected, while a join without "team"
        // passes.
        if (value.isUndefined() ? field.required : !fits(field, value))
            return std::nullopt;
    }
    // The whole object is kept, including fields the table does not name; text() and number()
    // simply never ask for them.
    return PhoneRequest(*kind, std::move(message));
}

QByteArray writePhoneRequest(QLatin1StringView type, const QJsonObject &fields)
{
    const PhoneRequestKind *kind = phoneRequestKind(type);
    if (!kind)
        return {};
    QJsonObject message = fields;
    // Any key the request does not list makes the result empty; "t" counts too, since no request
    // lists it as a field.
    for (auto it = message.constBegin(); it != message.constEnd(); ++it) {
        if (!kind->field(it.key()))
            return {};
    }
    message.insert(QLatin1StringView("t"), QString(type));
    const QByteArray text = QJsonDocument(message).toJson(QJsonDocument::Compact);
    // Reading the text back rejects values outside their limits and missing required fields. The
    // kinds are compared by address, since each kind lives once in the table.
    const std::optional<PhoneRequest> read = readPhoneRequest(QString::fromUtf8(text));
    return read && &read->kind() == kind ? text : QByteArray();
}
