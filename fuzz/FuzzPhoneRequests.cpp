// What a phone sends the laptop: the request head, then WebSocket frames. Both
// readers take any bytes without crashing, and what they accept keeps their
// promises: a complete head fits the limit and has the request line's parts, and
// a frame is no longer than the bytes, within the payload limits, valid UTF-8 when
// it is text, and read the same from any longer input. A text that names a player
// (a join's name) gives a nickname of at most 16 whole characters, composed, with
// no half of a surrogate pair, that cleaning again leaves as it is, and whose
// numbered duplicate is the whole name with digits after it, still composed. A text the table of requests reads has
// every field of its request within its limits, and written again by the table it
// reads back the same.
#include "FuzzCheck.h"
#include "play/phone/Nickname.h"
#include "services/phone/HttpRequestHead.h"
#include "services/phone/PhoneRequest.h"
#include "services/phone/PhoneRequests.h"
#include "services/phone/Utf8Check.h"
#include "services/phone/WebSocketFrame.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

bool wholeCharacters(const QString &name)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (name[i].isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate())
            ++i;
        else if (name[i].isSurrogate())
            return false;
    }
    return name == name.normalized(QString::NormalizationForm_C);
}

bool wholeNickname(const QString &name)
{
    return wholeCharacters(name) && nickname::length(name) <= nickname::kMaxLength;
}

bool onlyDigits(const QString &text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

void checkName(const QString &typed)
{
    const QString name = nickname::clean(typed);
    FUZZ_CHECK(wholeNickname(name));
    FUZZ_CHECK(nickname::clean(name) == name);
    if (name.isEmpty())
        return;
    QHash<QString, int> numbers;
    const QString numbered = nickname::unique(name, {name}, numbers);
    // The whole name, then its number: a name at the limit keeps every character.
    FUZZ_CHECK(numbered.startsWith(name) && onlyDigits(numbered.sliced(name.size())) && wholeCharacters(numbered));
}

void checkRequest(const PhoneRequest &request, const QJsonObject &message)
{
    const PhoneRequestKind &kind = request.kind();
    FUZZ_CHECK(phoneRequestKind(kind.type) == &kind && message.value("t").toString() == kind.type);
    QJsonObject fields;
    for (const PhoneRequestField &field : kind.fields) {
        const QJsonValue value = message.value(field.name);
        FUZZ_CHECK(!value.isUndefined() || !field.required);
        switch (field.kind) {
        case PhoneRequestField::Kind::Text: {
            const QString text = request.text(field.name);
            FUZZ_CHECK(value.isUndefined() ||
                       (text == value.toString() && text.size() >= field.least && text.size() <= field.most));
            break;
        }
        case PhoneRequestField::Kind::WholeNumber: {
            const int number = request.number(field.name);
            FUZZ_CHECK(value.isUndefined()
                           ? number == field.absent
                           : number >= field.least && number <= field.most && number == value.toDouble());
            break;
        }
        }
        if (!value.isUndefined())
            fields.insert(field.name, value);
    }
    const QByteArray again = writePhoneRequest(kind.type, fields);
    const std::optional<PhoneRequest> reread = readPhoneRequest(QString::fromUtf8(again));
    FUZZ_CHECK(reread && &reread->kind() == &kind);
    for (const PhoneRequestField &field : kind.fields) {
        if (field.kind == PhoneRequestField::Kind::Text)
            FUZZ_CHECK(reread->text(field.name) == request.text(field.name));
        else
            FUZZ_CHECK(reread->number(field.name) == request.number(field.name));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));

    const HttpRequestHead head = parseRequestHead(bytes);
    if (head.status == HttpRequestHead::Status::Complete) {
        FUZZ_CHECK(head.length <= kMaxRequestHead && head.length <= bytes.size());
        FUZZ_CHECK(bytes.mid(head.length - 4, 4) == "\r\n\r\n");
        FUZZ_CHECK(!head.method.isEmpty() && head.target.startsWith('/'));
        FUZZ_CHECK(head.version == "HTTP/1.1" || head.version == "HTTP/1.0");
        for (const auto &[name, value] : head.headers)
            FUZZ_CHECK(name == name.toLower() && !value.contains('\r') && !value.contains('\n'));
    }
    if (head.status == HttpRequestHead::Status::Incomplete)
        FUZZ_CHECK(bytes.size() < kMaxRequestHead && !bytes.contains("\r\n\r\n"));

    // The frames, one after another, as a connection reads them: after a complete
    // head (an upgrade), or from the start.
    qsizetype offset = head.status == HttpRequestHead::Status::Complete ? head.length : 0;
    while (offset < bytes.size()) {
        const QByteArrayView rest = QByteArrayView(bytes).sliced(offset);
        const websocket::FrameRead read = websocket::readFrame(rest);
        if (read.status != websocket::FrameRead::Status::Frame) {
            if (read.status == websocket::FrameRead::Status::Error)
                FUZZ_CHECK(read.closeCode == websocket::ProtocolError || read.closeCode == websocket::PolicyViolation ||
                           read.closeCode == websocket::InvalidPayload);
            break;
        }
        FUZZ_CHECK(read.length > 0 && read.length <= rest.size());
        FUZZ_CHECK(read.payload.size() <= websocket::kMaxTextPayload);
        if (read.opcode == websocket::Text) {
            FUZZ_CHECK(isValidUtf8(read.payload));
            const QJsonObject message = QJsonDocument::fromJson(read.payload).object();
            if (message.value("name").isString())
                checkName(message.value("name").toString());
            if (const std::optional<PhoneRequest> request = readPhoneRequest(QString::fromUtf8(read.payload)))
                checkRequest(*request, message);
        } else
            FUZZ_CHECK(read.payload.size() <= websocket::kMaxControlPayload);
        // A whole frame needs no byte past its end, and a byte short is incomplete.
        const websocket::FrameRead exact = websocket::readFrame(rest.first(read.length));
        FUZZ_CHECK(exact.status == websocket::FrameRead::Status::Frame && exact.payload == read.payload);
        FUZZ_CHECK(websocket::readFrame(rest.first(read.length - 1)).status ==
                   websocket::FrameRead::Status::Incomplete);
        offset += read.length;
    }

    // The UTF-8 check agrees with a round trip through Qt's decoder.
    const QByteArray text = "a" + bytes;
    FUZZ_CHECK(isValidUtf8(bytes) == (QString::fromUtf8(text).toUtf8() == text));
    return 0;
}
