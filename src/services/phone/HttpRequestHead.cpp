/*
 * Parses an HTTP/1.x request head strictly: parseRequestHead waits for the blank line, caps the
 * head at limit, checks the request line and then each header line, and keeps header names in
 * lower case, so header and headerHasToken expect lower-case names. Any line that breaks a rule
 * makes the whole head Bad.
 */
#include "services/phone/HttpRequestHead.h"

namespace {

// The token characters of HTTP: letters, digits and the listed symbols; never a space, colon or
// control byte.
bool isTokenChar(char c)
{
    if (c >= 'a' && c <= 'z')
        return true;
    if (c >= 'A' && c <= 'Z')
        return true;
    if (c >= '0' && c <= '9')
        return true;
    return QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
}

bool isToken(QByteArrayView text)
{
    if (text.isEmpty())
        return false;
    for (char c : text) {
        if (!isTokenChar(c))
            return false;
    }
    return true;
}

// Visible ASCII, space and tab: header values carry nothing else here.
bool isPlainValue(QByteArrayView text)
{
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // Tab passes; every other control byte and every byte from DEL up, so any non-ASCII UTF-8,
        // is refused.
        if (u != '\t' && (u < 0x20 || u >= 0x7F))
            return false;
    }
    return true;
}

bool isPlainTarget(QByteArrayView text)
{
    // Only targets that begin with '/' pass; any space or control byte inside fails.
    if (text.isEmpty() || text.front() != '/')
        return false;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u >= 0x7F)
            return false;
    }
    return true;
}

HttpRequestHead bad()
{
    HttpRequestHead head;
    head.status = HttpRequestHead::Status::Bad;
    return head;
}

} // namespace

QByteArray HttpRequestHead::header(QByteArrayView lowerName) const
{
    // The first header of that name wins; empty when there is none.
    for (const auto &[name, value] : headers) {
        if (name == lowerName)
            return value;
    }
    return {};
}

bool HttpRequestHead::headerHasToken(QByteArrayView lowerName, QByteArrayView token) const
{
    for (const auto &[name, value] : headers) {
        if (name != lowerName)
            continue;
        // Comma lists are searched item by item, so "Connection: keep-alive, Upgrade" has the
        // token "upgrade" in any case.
        for (const QByteArray &part : value.split(',')) {
            if (part.trimmed().compare(token, Qt::CaseInsensitive) == 0)
                return true;
        }
    }
    return false;
}

HttpRequestHead parseRequestHead(QByteArrayView bytes, qsizetype limit)
{
    const qsizetype end = bytes.indexOf(QByteArrayView("\r\n\r\n"));
    if (end < 0) {
        HttpRequestHead head;
        // With no blank line yet, the head is Incomplete until the buffered bytes reach limit,
        // then TooLarge.
        head.status = bytes.size() >= limit ? HttpRequestHead::Status::TooLarge : HttpRequestHead::Status::Incomplete;
        return head;
    }
    // The head must fit together with its blank line: with limit 8192, end 8189 gives 8193 and is
    // TooLarge.
    if (end + 4 > limit) {
        HttpRequestHead head;
        head.status = HttpRequestHead::Status::TooLarge;
        return head;
    }
    // Splitting on LF leaves a CR at the end of every line but the last.
    const QList<QByteArray> lines = bytes.first(end).toByteArray().split('\n');
    HttpRequestHead head;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        // Lines end in CR LF; the last line's CR was cut with the blank line.
        if (i + 1 < lines.size()) {
            if (!line.endsWith('\r'))
                return bad();
            line.chop(1);
        }
        // A bare CR left inside a line is refused.
        if (line.contains('\r'))
            return bad();
        if (i == 0) {
            const QList<QByteArray> parts = line.split(' ');
            // Exactly three parts split on single spaces; a double space makes an empty part,
            // which fails the token or target check.
            if (parts.size() != 3 || !isToken(parts[0]) || !isPlainTarget(parts[1]))
                return bad();
            if (parts[2] != "HTTP/1.1" && parts[2] != "HTTP/1.0")
                return bad();
            head.method = parts[0];
            head.target = parts[1];
            head.version = parts[2];
            continue;
        }
        // A colon at 0 means an empty name; a space before the colon fails the token check.
        const qsizetype colon = line.indexOf(':');
        // No folded lines and no space before the colon.
        if (colon <= 0 || !isToken(QByteArrayView(line).first(colon)))
            return bad();
        // Spaces and tabs around the value are trimmed before it is checked.
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (!isPlainValue(value))
            return bad();
        head.headers.append({line.first(colon).toLower(), value});
    }
    head.status = HttpRequestHead::Status::Complete;
    // length includes the blank line, so whatever follows the head starts at bytes[length].
    head.length = end + 4;
    return head;
}
