/*
 * Tests parseRequestHead, which turns raw bytes into a request head with a status, method, target,
 * version and headers. One test checks the lookups on a well-formed head; the other checks that
 * each malformed or oversized input gets its expected status.
 */
#include "services/phone/HttpRequestHead.h"

#include <QList>
#include <gtest/gtest.h>

using Status = HttpRequestHead::Status;

TEST(RequestHead, ReadsTheRequestLineAndHeaders)
{
    const QByteArray bytes = "GET /?code=0042 HTTP/1.1\r\nHost: 10.0.0.2:8765\r\nConnection: keep-alive, Upgrade\r\n"
                             "X-Empty:\r\n\r\nleftover";
    const HttpRequestHead head = parseRequestHead(bytes);
    ASSERT_EQ(head.status, Status::Complete);
    EXPECT_EQ(head.method, "GET");
    EXPECT_EQ(head.target, "/?code=0042");
    EXPECT_EQ(head.version, "HTTP/1.1");
    // The request writes "Host", so the lookup matches names regardless of case.
    EXPECT_EQ(head.header("host"), "10.0.0.2:8765");
    // A header that is present but empty gives an empty, non-null result, while an absent one
    // gives null, so the two can be told apart.
    EXPECT_TRUE(head.header("x-empty").isEmpty());
    EXPECT_FALSE(head.header("x-empty").isNull());
    EXPECT_TRUE(head.header("origin").isNull());
    // The comma list is split into tokens and compared without regard to case, so "Upgrade"
    // matches.
    EXPECT_TRUE(head.headerHasToken("connection", "upgrade"));
    EXPECT_FALSE(head.headerHasToken("connection", "close"));
    // length runs through the blank line, so "leftover" stays for the caller.
    EXPECT_EQ(head.length, bytes.indexOf("leftover"));
}

TEST(RequestHead, MalformedAndOversizedHeads)
{
    struct Case {
        const char *name;
        QByteArray bytes;
        Status status;
    };
    // longValue alone fills the limit, so any head that contains it is too large.
    const QByteArray longValue(kMaxRequestHead, 'a');
    // "Just past the limit" adds up to 16 + 3 + (kMaxRequestHead − 19) + 4 = kMaxRequestHead + 4
    // bytes. The NUL case passes an explicit size of 26 because a literal containing a NUL byte
    // would otherwise stop there.
    const QList<Case> cases{
        {"nothing yet", "", Status::Incomplete},
        {"no blank line yet", "GET / HTTP/1.1\r\nHost: a\r\n", Status::Incomplete},
        {"no end within the limit", "GET / HTTP/1.1\r\nX: " + longValue, Status::TooLarge},
        {"ends just past the limit", "GET / HTTP/1.1\r\nX: " + longValue.left(kMaxRequestHead - 19) + "\r\n\r\n",
         Status::TooLarge},
        {"bare LF line ends", "GET / HTTP/1.1\nHost: a\r\n\r\n", Status::Bad},
        {"CR inside a line", "GET / HTTP/1.1\r\nHost: a\rb\r\n\r\n", Status::Bad},
        {"two fields in the request line", "GET /\r\n\r\n", Status::Bad},
        {"four fields in the request line", "GET / HTTP/1.1 x\r\n\r\n", Status::Bad},
        {"double space", "GET  / HTTP/1.1\r\n\r\n", Status::Bad},
        {"another protocol", "GET / HTTP/2.0\r\n\r\n", Status::Bad},
        {"absolute target", "GET http://a/ HTTP/1.1\r\n\r\n", Status::Bad},
        {"control byte in the target", "GET /\x01 HTTP/1.1\r\n\r\n", Status::Bad},
        {"method not a token", "G(T / HTTP/1.1\r\n\r\n", Status::Bad},
        {"header without colon", "GET / HTTP/1.1\r\nHost\r\n\r\n", Status::Bad},
        {"space before the colon", "GET / HTTP/1.1\r\nHost : a\r\n\r\n", Status::Bad},
        {"folded header line", "GET / HTTP/1.1\r\nX: a\r\n b\r\n\r\n", Status::Bad},
        {"empty header name", "GET / HTTP/1.1\r\n: a\r\n\r\n", Status::Bad},
        {"byte above ASCII in a value", "GET / HTTP/1.1\r\nX: \xEA\xB0\x80\r\n\r\n", Status::Bad},
        {"NUL in a value", QByteArray("GET / HTTP/1.1\r\nX: a\0b\r\n\r\n", 26), Status::Bad},
    };
    // Only the status is compared here.
    for (const Case &c : cases)
        EXPECT_EQ(parseRequestHead(c.bytes).status, c.status) << c.name;
}
