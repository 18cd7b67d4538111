#pragma once

#include <QAnyStringView>
#include <QByteArray>
#include <QJsonObject>
#include <QLatin1StringView>
#include <QString>

#include <optional>
#include <span>

class PhoneLink;
class PhoneRequest;

// Everything a phone may say to the laptop, in one table: each request's type (its
// "t"), whether it comes before the phone has a seat or needs one, the link's
// handler, and its fields with their limits. The link reads every message through
// it, the test phones and the fuzzer's corpus write theirs by it, and
// docs/phone-protocol.md describes it. Fields the table does not name are ignored.

struct PhoneRequestField {
    enum class Kind {
        Text,        // a JSON string of at most `most` UTF-16 units
        WholeNumber, // a JSON number with no fraction, from `least` to `most`
    };
    QLatin1StringView name;
    Kind kind = Kind::Text;
    // An optional field that is absent reads as `absent` (whole numbers only).
    bool required = true;
    int least = 0;
    int most = 0;
    int absent = 0;
};

struct PhoneRequestKind {
    enum class Seat {
        Before, // only from a phone without a seat (joining)
        Needed, // only from a seated phone
    };
    QLatin1StringView type;
    Seat seat = Seat::Needed;
    void (PhoneLink::*handle)(int connection, const PhoneRequest &request) = nullptr;
    std::span<const PhoneRequestField> fields;

    // The field named `name`, nullptr when it has none.
    const PhoneRequestField *field(QAnyStringView name) const;
};

// The table, in no particular order; types are unique.
std::span<const PhoneRequestKind> phoneRequests();
// The request of `type`, nullptr for none.
const PhoneRequestKind *phoneRequestKind(QAnyStringView type);

// A phone's message read against the table: nothing when it is not a JSON object,
// names no request, or a field of its request is missing or out of its limits.
std::optional<PhoneRequest> readPhoneRequest(const QString &text);

// The text of a request of `type` with `fields` (not "t"), as a phone sends it;
// empty when the table would not read it back as that request.
QByteArray writePhoneRequest(QLatin1StringView type, const QJsonObject &fields);
