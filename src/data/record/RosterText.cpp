#include "data/record/RosterText.h"

#include "data/CodePage.h"
#include "data/PlainName.h"

#include <QSet>

#include <algorithm>

namespace rostertext {

namespace {

// Keeps each cleaned name once, in the order met, up to the bound.
class NameCollector {
  public:
    void add(const QString &typed)
    {
        const QString name = cleanName(typed);
        if (name.isEmpty() || m_seen.contains(name))
            return;
        if (m_read.names.size() >= kMaxNames) {
            m_read.cut = true;
            return;
        }
        m_seen.insert(name);
        m_read.names.append(name);
    }
    bool full() const { return m_read.cut; }
    RosterNames take() { return std::move(m_read); }

  private:
    RosterNames m_read;
    QSet<QString> m_seen;
};

RosterNames tooLarge()
{
    RosterNames read;
    read.tooLarge = true;
    return read;
}

// The records of CSV text, each a list of fields, as RFC 4180 reads them, with any
// line end (CR LF, LF or a lone CR) ending a record outside quotes.
class CsvWalker {
  public:
    explicit CsvWalker(const QString &text) : m_text(text) {}

    bool next(QStringList &fields)
    {
        fields.clear();
        if (m_at >= m_text.size())
            return false;
        QString field;
        bool quoted = false;
        while (m_at < m_text.size()) {
            const QChar c = m_text[m_at++];
            if (quoted) {
                if (c != u'"') {
                    field.append(c);
                } else if (m_at < m_text.size() && m_text[m_at] == u'"') {
                    field.append(c);
                    ++m_at;
                } else {
                    quoted = false;
                }
            } else if (c == u'"') {
                quoted = true;
            } else if (c == u',') {
                fields.append(field);
                field.clear();
            } else if (c == u'\r' || c == u'\n') {
                if (c == u'\r' && m_at < m_text.size() && m_text[m_at] == u'\n')
                    ++m_at;
                break;
            } else {
                field.append(c);
            }
        }
        fields.append(field);
        return true;
    }

  private:
    const QString &m_text;
    qsizetype m_at = 0;
};

} // namespace

QString cleanName(const QString &typed)
{
    return plainname::clean(typed, kMaxNameLength);
}

bool isNameHeader(const QString &cell)
{
    static const QStringList headers = {
        QStringLiteral("이름"),     QStringLiteral("성명"), QStringLiteral("학생"),  QStringLiteral("학생 이름"),
        QStringLiteral("학생이름"), QStringLiteral("name"), QStringLiteral("names"), QStringLiteral("student"),
    };
    const QString plain = plainname::clean(cell, kMaxNameLength);
    return headers.contains(plain, Qt::CaseInsensitive);
}

RosterNames fromPaste(const QString &text)
{
    if (text.size() > kMaxBytes)
        return tooLarge();
    NameCollector names;
    bool first = true;
    qsizetype start = 0;
    while (start <= text.size() && !names.full()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        const QString cell = text.mid(start, end - start).section(u'\t', 0, 0);
        if (!(first && isNameHeader(cell)))
            names.add(cell);
        if (!cell.trimmed().isEmpty())
            first = false;
        if (end < text.size() && text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    return names.take();
}

RosterNames fromCsv(const QByteArray &bytes)
{
    if (bytes.size() > kMaxBytes)
        return tooLarge();
    QString text = codepage::decodeFile(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    CsvWalker records(text);
    NameCollector names;
    QStringList fields;
    qsizetype column = 0;
    bool first = true;
    while (!names.full() && records.next(fields)) {
        if (first) {
            // Blank lines before the first row are no row.
            if (fields.size() == 1 && fields.front().trimmed().isEmpty())
                continue;
            first = false;
            const auto header = std::find_if(fields.cbegin(), fields.cend(), isNameHeader);
            if (header != fields.cend()) {
                column = header - fields.cbegin();
                continue;
            }
        }
        if (column < fields.size())
            names.add(fields[column]);
    }
    return names.take();
}

} // namespace rostertext
