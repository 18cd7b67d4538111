#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>

// The head of one HTTP/1.1 request, read from the bytes a connection has sent so
// far. Only what the phone page needs is understood: a request line and header
// lines, no body.
struct HttpRequestHead {
    enum class Status {
        Incomplete, // more bytes may complete it
        Complete,
        TooLarge, // the head does not end within the limit (431)
        Bad,      // not a request this server can read (400)
    };

    Status status = Status::Incomplete;
    QByteArray method;
    QByteArray target;
    QByteArray version;
    // Names in lower case, values trimmed, in the order sent.
    QList<QPair<QByteArray, QByteArray>> headers;
    // How many bytes the head took, blank line included, when complete.
    qsizetype length = 0;

    // The value of the first header of that (lower-case) name, or a null array.
    QByteArray header(QByteArrayView lowerName) const;
    // Whether a comma-separated header holds `token`, compared without case.
    bool headerHasToken(QByteArrayView lowerName, QByteArrayView token) const;
};

inline constexpr qsizetype kMaxRequestHead = 4096;

HttpRequestHead parseRequestHead(QByteArrayView bytes, qsizetype limit = kMaxRequestHead);
