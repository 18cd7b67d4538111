/*
 * Tests the WebSocket frame reader and writer and the UTF-8 checker. clientFrame builds frames the
 * way a phone does, with options to drop the mask or force a longer length form. readFrame is fed
 * whole frames, every prefix of a frame, and malformed frames. serverFrame, closeFrame and
 * acceptKey are compared byte for byte, and isValidUtf8 is checked against fixed cases and against
 * a round trip through Qt's decoder.
 */
#include "services/phone/WebSocketFrame.h"
#include "services/phone/Utf8Check.h"

#include <QList>
#include <gtest/gtest.h>

namespace {

// A phone's frame: first byte as given, masked unless told otherwise, with the
// payload length in its shortest form unless a longer one is forced.
QByteArray clientFrame(quint8 first, const QByteArray &payload, bool masked = true, int lengthBytes = 0)
{
    QByteArray frame;
    frame.append(char(first));
    const quint8 maskBit = masked ? 0x80 : 0;
    const qsizetype size = payload.size();
    // The shortest length form is chosen: under 126 goes in the length byte, up to 0xFFFF takes
    // two bytes after 126, and anything larger takes eight after 127. For example, 300 masked
    // bytes give 0xFE 0x01 0x2C.
    if (lengthBytes == 0)
        lengthBytes = size < 126 ? 1 : size <= 0xFFFF ? 2 : 8;
    if (lengthBytes == 1) {
        frame.append(char(maskBit | size));
    } else if (lengthBytes == 2) {
        frame.append(char(maskBit | 126));
        frame.append(char(size >> 8));
        frame.append(char(size & 0xFF));
    } else {
        frame.append(char(maskBit | 127));
        // The 64-bit length is written most significant byte first.
        for (int shift = 56; shift >= 0; shift -= 8)
            frame.append(char((quint64(size) >> shift) & 0xFF));
    }
    const char mask[4] = {0x12, 0x34, 0x56, 0x78};
    // An unmasked frame has no mask key, and its payload is copied as it is.
    if (masked)
        frame.append(mask, 4);
    for (qsizetype i = 0; i < size; ++i)
        frame.append(masked ? char(payload[i] ^ mask[i % 4]) : payload[i]);
    return frame;
}

QByteArray closePayload(quint16 code, const QByteArray &reason = {})
{
    // The code comes first, big-endian, then the reason: 1000 gives 0x03 0xE8.
    return QByteArray(1, char(code >> 8)) + QByteArray(1, char(code & 0xFF)) + reason;
}

using Status = websocket::FrameRead::Status;

} // namespace

TEST(WebSocketFrame, ReadsMaskedFramesAndLeavesWhatFollows)
{
    const QByteArray text = QString::fromUtf8("{\"t\":\"답\"}").toUtf8();
    const QByteArray bytes = clientFrame(0x81, text) + clientFrame(0x89, "hi");
    websocket::FrameRead read = websocket::readFrame(bytes);
    ASSERT_EQ(read.status, Status::Frame);
    EXPECT_EQ(read.opcode, websocket::Text);
    EXPECT_EQ(read.payload, text);
    // read.length is the size of the first frame, so slicing there reaches the ping that follows
    // it.
    read = websocket::readFrame(QByteArrayView(bytes).sliced(read.length));
    ASSERT_EQ(read.status, Status::Frame);
    EXPECT_EQ(read.opcode, websocket::Ping);
    EXPECT_EQ(read.payload, "hi");

    // Every prefix of a frame is incomplete, never an error.
    const QByteArray longest = clientFrame(0x81, QByteArray(websocket::kMaxTextPayload, 'a'));
    // A payload of kMaxTextPayload bytes needs the 126 length form, so the prefixes cut off inside
    // the extended length, inside the mask and inside the payload.
    for (qsizetype n = 0; n < longest.size(); ++n)
        ASSERT_EQ(websocket::readFrame(longest.first(n)).status, Status::Incomplete) << n;
    EXPECT_EQ(websocket::readFrame(longest).status, Status::Frame);
    // An empty close and a close carrying a code and reason are both whole frames.
    EXPECT_EQ(websocket::readFrame(clientFrame(0x88, {})).status, Status::Frame);
    EXPECT_EQ(websocket::readFrame(clientFrame(0x88, closePayload(4001, "bye"))).status, Status::Frame);
}

TEST(WebSocketFrame, MalformedFramesAreRefusedWithTheirCloseCode)
{
    struct Case {
        const char *name;
        QByteArray bytes;
        quint16 code;
    };
    const QByteArray tooLong(websocket::kMaxTextPayload + 1, 'a');
    // Framing faults give ProtocolError, including length forms longer than needed and close codes
    // that may not be sent. Bad UTF-8 gives InvalidPayload. Well-formed frames that are not
    // accepted give PolicyViolation: binary frames, fragments, and text over kMaxTextPayload. The
    // header-only cases show that an oversized length is refused before any payload arrives.
    const QList<Case> cases{
        {"unmasked text", clientFrame(0x81, "a", false), websocket::ProtocolError},
        {"reserved bit", clientFrame(0xC1, "a"), websocket::ProtocolError},
        {"unknown opcode", clientFrame(0x83, "a"), websocket::ProtocolError},
        {"unknown control opcode", clientFrame(0x8B, "a"), websocket::ProtocolError},
        {"fragmented ping", clientFrame(0x09, "a"), websocket::ProtocolError},
        {"ping over 125 bytes", clientFrame(0x89, QByteArray(126, 'a')), websocket::ProtocolError},
        {"length 126 form for 5 bytes", clientFrame(0x81, "hello", true, 2), websocket::ProtocolError},
        {"length 127 form for 200 bytes", clientFrame(0x81, QByteArray(200, 'a'), true, 8), websocket::ProtocolError},
        {"close with one byte", clientFrame(0x88, "a"), websocket::ProtocolError},
        {"close with code 1005", clientFrame(0x88, closePayload(1005)), websocket::ProtocolError},
        {"close with code 999", clientFrame(0x88, closePayload(999)), websocket::ProtocolError},
        {"close reason not UTF-8", clientFrame(0x88, closePayload(1000, "\xC0\x80")), websocket::InvalidPayload},
        {"binary", clientFrame(0x82, "a"), websocket::PolicyViolation},
        {"first fragment of a text", clientFrame(0x01, "a"), websocket::PolicyViolation},
        {"continuation", clientFrame(0x80, "a"), websocket::PolicyViolation},
        {"text over 512 bytes", clientFrame(0x81, tooLong), websocket::PolicyViolation},
        {"text over 512 bytes, header only", clientFrame(0x81, tooLong).first(8), websocket::PolicyViolation},
        {"64-bit length with the top bit", QByteArray("\x81\xFF\x80\0\0\0\0\0\0\0", 10), websocket::ProtocolError},
        {"huge 64-bit length, header only", QByteArray("\x81\xFF\x7F\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 10),
         websocket::PolicyViolation},
        {"text not UTF-8 (a surrogate)", clientFrame(0x81, "\xED\xA0\x80"), websocket::InvalidPayload},
        {"text not UTF-8 (a lone continuation byte)", clientFrame(0x81, "ok\x80"), websocket::InvalidPayload},
    };
    for (const Case &c : cases) {
        const websocket::FrameRead read = websocket::readFrame(c.bytes);
        EXPECT_EQ(read.status, Status::Error) << c.name;
        EXPECT_EQ(read.closeCode, c.code) << c.name;
    }
}

TEST(WebSocketFrame, ServerFramesAreUnmaskedWithTheShortestLength)
{
    // Server frames are unmasked: "ab" becomes 0x81, a length of 2, then the two bytes.
    EXPECT_EQ(websocket::serverFrame(websocket::Text, "ab"), QByteArray("\x81\x02"
                                                                        "ab"));
    // 300 bytes need the 126 form, 0x7E then 0x01 0x2C, and 4 head bytes plus 300 make 304.
    const QByteArray mid = websocket::serverFrame(websocket::Text, QByteArray(300, 'x'));
    EXPECT_EQ(mid.left(4), QByteArray("\x81\x7E\x01\x2C"));
    EXPECT_EQ(mid.size(), 304);
    // 1008 is 0x03F0, written after 0x88 and a payload length of 2.
    EXPECT_EQ(websocket::closeFrame(1008), QByteArray("\x88\x02\x03\xF0"));
    // The example handshake of the WebSocket specification.
    EXPECT_EQ(websocket::acceptKey("dGhlIHNhbXBsZSBub25jZQ=="), "s3pPLMBiTxaQ9kYGzzhZRbK+xOo=");
}

TEST(Utf8Check, AcceptsExactlyWellFormedUtf8)
{
    struct Case {
        const char *name;
        QByteArray bytes;
        bool valid;
    };
    const QList<Case> cases{
        {"empty", "", true},
        {"ASCII", "abc", true},
        {"Korean", "\xEC\xA0\x95\xEB\x8B\xB5", true},
        {"four bytes", "\xF0\x9F\x98\x80", true},
        {"highest code point", "\xF4\x8F\xBF\xBF", true},
        {"overlong two bytes", "\xC0\x80", false},
        {"overlong C1", "\xC1\xBF", false},
        {"overlong three bytes", "\xE0\x80\x80", false},
        {"overlong four bytes", "\xF0\x80\x80\x80", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false},
        {"F5 lead", "\xF5\x80\x80\x80", false},
        {"lone continuation", "\x80", false},
        {"cut short", "\xEC\xA0", false},
        {"bad continuation", "\xEC\x41\x95", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(isValidUtf8(c.bytes), c.valid) << c.name;

    // Beside Qt's own decoder, over every two-byte sequence and every three-byte one
    // with a lead from E0 up: bytes are valid exactly when they survive a round trip
    // (an invalid byte comes back as the replacement character's three bytes).
    // A leading letter keeps a byte-order mark from being taken off as one.
    const auto survives = [](const QByteArray &bytes) {
        const QByteArray text = "a" + bytes;
        return QString::fromUtf8(text).toUtf8() == text;
    };
    // Every one of the 65536 byte pairs is checked. The three-byte sequences use third bytes 0x70
    // to 0xC7, which covers ASCII, every continuation byte from 0x80 to 0xBF, and a few leads.
    for (int a = 0; a < 256; ++a) {
        for (int b = 0; b < 256; ++b) {
            const QByteArray two{char(a), char(b)};
            // ASSERT ends the test at the first mismatch, so one fault does not flood the output.
            ASSERT_EQ(isValidUtf8(two), survives(two)) << a << ' ' << b;
            if (a < 0xE0)
                continue;
            for (int c = 0x70; c < 0xC8; ++c) {
                const char bytes[3] = {char(a), char(b), char(c)};
                const QByteArray three(bytes, 3);
                ASSERT_EQ(isValidUtf8(three), survives(three)) << a << ' ' << b << ' ' << c;
            }
        }
    }
}
