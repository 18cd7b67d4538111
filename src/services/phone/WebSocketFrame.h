#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The WebSocket frames a phone may send, read strictly: single masked frames only
// (text, ping, pong, close), text of at most 512 bytes in valid UTF-8. Anything
// else is an error with the close code the server answers it with.
namespace websocket {

enum Opcode : quint8 {
    Continuation = 0x0,
    Text = 0x1,
    Binary = 0x2,
    Close = 0x8,
    Ping = 0x9,
    Pong = 0xA,
};

enum CloseCode : quint16 {
    NormalClosure = 1000,
    GoingAway = 1001,
    ProtocolError = 1002,   // a frame the protocol forbids
    InvalidPayload = 1007,  // text that is not UTF-8
    PolicyViolation = 1008, // a frame the protocol allows but this server refuses
};

inline constexpr qsizetype kMaxTextPayload = 512;
inline constexpr qsizetype kMaxControlPayload = 125;

struct FrameRead {
    enum class Status { Incomplete, Frame, Error };

    Status status = Status::Incomplete;
    quint8 opcode = 0;
    QByteArray payload;    // unmasked
    qsizetype length = 0;  // bytes the frame took
    quint16 closeCode = 0; // for an error
};

// The first frame in `bytes`; a partial frame that already breaks a rule is an error
// at once, so an oversized or unmasked frame is refused before its payload arrives.
FrameRead readFrame(QByteArrayView bytes);

// A whole frame from the server (never masked).
QByteArray serverFrame(Opcode opcode, QByteArrayView payload);
QByteArray closeFrame(quint16 code);

// Whether a close frame may carry this code on the wire.
bool isValidCloseCode(quint16 code);

// The Sec-WebSocket-Accept value for a client's key.
QByteArray acceptKey(QByteArrayView clientKey);

} // namespace websocket
