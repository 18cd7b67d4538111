/*
 * Reads a phone's WebSocket frames strictly and builds the server's own. readFrame checks the
 * header bits first, then the declared length, and only then waits for the whole frame, unmasks it
 * and checks text and close payloads. A caller passes what it has buffered: an Incomplete result
 * means more bytes are needed, Error carries the close code to answer with, and Frame gives the
 * bytes consumed. serverFrame frames a payload unmasked, closeFrame builds on it, and acceptKey
 * answers the handshake.
 */
#include "services/phone/WebSocketFrame.h"

#include "services/phone/Utf8Check.h"

#include <QCryptographicHash>

namespace websocket {

namespace {

FrameRead error(quint16 code)
{
    FrameRead read;
    read.status = FrameRead::Status::Error;
    read.closeCode = code;
    return read;
}

bool isControl(quint8 opcode)
{
    return opcode >= 0x8;
}

} // namespace

bool isValidCloseCode(quint16 code)
{
    // Codes outside this range and list, such as 1005 or 1006, are refused.
    if (code >= 3000 && code <= 4999)
        return true;
    switch (code) {
    case 1000:
    case 1001:
    case 1002:
    case 1003:
    case 1007:
    case 1008:
    case 1009:
    case 1010:
    case 1011:
        return true;
    default:
        return false;
    }
}

FrameRead readFrame(QByteArrayView bytes)
{
    // A default FrameRead is Incomplete with a length of 0, so the caller waits for more bytes.
    if (bytes.size() < 2)
        return {};
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const bool fin = p[0] & 0x80;
    const quint8 opcode = p[0] & 0x0F;
    // These are the three reserved bits.
    if (p[0] & 0x70)
        return error(ProtocolError); // no extension was agreed
    const bool known = opcode == Continuation || opcode == Text || opcode == Binary || opcode == Close ||
                       opcode == Ping || opcode == Pong;
    if (!known)
        return error(ProtocolError);
    if (!(p[1] & 0x80))
        return error(ProtocolError); // a client's frames are always masked
    if (isControl(opcode) && !fin)
        return error(ProtocolError);
    // Placed after the protocol checks, so a frame the protocol forbids is answered 1002 rather
    // than 1008.
    if (opcode == Continuation || !fin || opcode == Binary)
        return error(PolicyViolation); // phones send whole short text messages only

    quint64 length = p[1] & 0x7F;
    qsizetype offset = 2;
    if (length == 126) {
        if (bytes.size() < 4)
            return {};
        // For example, bytes 01 00 give 256, while 00 7D would give 125, which belongs in the
        // first byte and is refused.
        length = (quint64(p[2]) << 8) | p[3];
        if (length < 126)
            return error(ProtocolError); // lengths take their shortest form
        offset = 4;
    } else if (length == 127) {
        if (bytes.size() < 10)
            return {};
        length = 0;
        for (int i = 0; i < 8; ++i)
            length = (length << 8) | p[2 + i];
        // The top bit must be clear, and anything at or below 0xFFFF had a shorter form.
        if (length <= 0xFFFF || (length >> 63))
            return error(ProtocolError);
        offset = 10;
    }
    // These run before the payload is waited for, so a declared length over the limit fails with
    // only the header received.
    if (isControl(opcode) && length > quint64(kMaxControlPayload))
        return error(ProtocolError);
    if (length > quint64(kMaxTextPayload))
        return error(PolicyViolation);

    // Header, four mask bytes and the payload. For example, a 5-byte text gives 2 + 4 + 5 = 11.
    const qsizetype total = offset + 4 + qsizetype(length);
    if (bytes.size() < total)
        return {};
    const unsigned char *mask = p + offset;
    QByteArray payload(qsizetype(length), Qt::Uninitialized);
    for (qsizetype i = 0; i < qsizetype(length); ++i)
        payload[i] = char(p[offset + 4 + i] ^ mask[i % 4]);

    if (opcode == Text && !isValidUtf8(payload))
        return error(InvalidPayload);
    // An empty close is allowed. A one-byte close cannot hold a code; a longer one starts with a
    // big-endian code followed by a UTF-8 reason.
    if (opcode == Close) {
        if (payload.size() == 1)
            return error(ProtocolError);
        if (payload.size() >= 2) {
            const quint16 code = quint16((quint8(payload[0]) << 8) | quint8(payload[1]));
            if (!isValidCloseCode(code))
                return error(ProtocolError);
            if (!isValidUtf8(QByteArrayView(payload).sliced(2)))
                return error(InvalidPayload);
        }
    }
    FrameRead read;
    read.status = FrameRead::Status::Frame;
    read.opcode = opcode;
    read.payload = payload;
    read.length = total;
    return read;
}

QByteArray serverFrame(Opcode opcode, QByteArrayView payload)
{
    QByteArray frame;
    frame.reserve(payload.size() + 4);
    // Sets FIN with no mask bit. A 300-byte text therefore starts 81, 126, 01, 2C.
    frame.append(char(0x80 | opcode));
    const qsizetype size = payload.size();
    if (size < 126) {
        frame.append(char(size));
    } else if (size <= 0xFFFF) {
        frame.append(char(126));
        frame.append(char((size >> 8) & 0xFF));
        frame.append(char(size & 0xFF));
    } else {
        frame.append(char(127));
        for (int shift = 56; shift >= 0; shift -= 8)
            frame.append(char((quint64(size) >> shift) & 0xFF));
    }
    frame.append(payload);
    return frame;
}

QByteArray closeFrame(quint16 code)
{
    // The code is written big-endian.
    const char payload[2] = {char(code >> 8), char(code & 0xFF)};
    return serverFrame(Close, QByteArrayView(payload, 2));
}

QByteArray acceptKey(QByteArrayView clientKey)
{
    QByteArray text = clientKey.toByteArray();
    // Appends the protocol's fixed suffix to the client's key; the SHA-1 of the result, in Base64,
    // is the answer.
    text.append("258EAFA5-E914-47DA-95CA-C5AB0DC85B11");
    return QCryptographicHash::hash(text, QCryptographicHash::Sha1).toBase64();
}

} // namespace websocket
