/*
 * Builds the fixed 503 response for a refused phone connection: page wraps a heading and a line of
 * advice into a small HTML document that refreshes itself, and busyResponse puts the HTTP head,
 * with a Retry-After that uses the same seconds, around one of two such pages.
 */
#include "services/phone/BusyPage.h"

namespace {

// The page asks the browser to try again after as long as Retry-After says.
constexpr const char *kRetrySeconds = "5";

QByteArray page(const char *heading, const char *advice)
{
    // The same kRetrySeconds goes into the meta refresh and the visible text, so the page reloads
    // when it says it will.
    return QByteArray("<!DOCTYPE html>\n<html lang=\"ko\">\n<head>\n<meta charset=\"utf-8\">\n"
                      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                      "<meta http-equiv=\"refresh\" content=\"") +
           kRetrySeconds +
           "\">\n<title>잠시만 기다려 주세요</title>\n"
           "<style>body{font-family:sans-serif;margin:2em 1.2em;line-height:1.6;color:#222;word-break:keep-all}"
           "h1{font-size:1.3em}p{font-size:1.1em}</style>\n</head>\n<body>\n<h1>" +
           heading + "</h1>\n<p>" + advice + "</p>\n<p>이 화면은 " + kRetrySeconds +
           "초 뒤에 저절로 다시 열립니다.</p>\n</body>\n</html>\n";
}

} // namespace

QByteArray busyResponse(BusyReason reason)
{
    // Each page is built once, on the first call that reaches it, and reused after that.
    static const QByteArray thisPhone = page("이 휴대폰에서 퀴즈 화면이 너무 많이 열려 있어요",
                                             "다른 탭이나 창에 열어 둔 퀴즈 화면을 닫고 이 화면에서 기다려 주세요.");
    static const QByteArray crowded =
        page("지금 들어오는 휴대폰이 너무 많아요", "잠시 기다리면 차례가 옵니다. 이 화면을 닫지 마세요.");
    const QByteArray &body = reason == BusyReason::ThisPhone ? thisPhone : crowded;
    // Content-Length is the body's byte count, not its character count, because the Korean text is
    // UTF-8; Connection: close ends the connection once the page is sent.
    return QByteArray("HTTP/1.1 503 Service Unavailable\r\nContent-Type: text/html; charset=utf-8\r\n"
                      "Content-Security-Policy: default-src 'none'; style-src 'unsafe-inline'\r\n"
                      "Cache-Control: no-store\r\nX-Content-Type-Options: nosniff\r\nRetry-After: ") +
           kRetrySeconds + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" +
           body;
}
