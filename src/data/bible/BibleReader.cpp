#include "data/bible/BibleReader.h"

#include "data/bible/BibleCsvReader.h"
#include "data/bible/BibleOsisReader.h"
#include "data/bible/BibleXmlReader.h"
#include "data/bible/KoreanBookNames.h"

namespace {
// The name of the first element, skipping the declaration, comments and doctype.
QByteArray rootElementName(const QByteArray &bytes)
{
    qsizetype i = 0;
    const qsizetype n = bytes.size();
    while (i < n) {
        i = bytes.indexOf('<', i);
        if (i < 0 || i + 1 >= n)
            return {};
        const char next = bytes[i + 1];
        if (next == '?' || next == '!') {
            const qsizetype close = bytes.indexOf('>', i);
            if (close < 0)
                return {};
            if (bytes.mid(i, 4) == "<!--") {
                const qsizetype end = bytes.indexOf("-->", i);
                i = end < 0 ? n : end + 3;
            } else {
                i = close + 1;
            }
            continue;
        }
        qsizetype end = i + 1;
        while (end < n && bytes[end] != '>' && bytes[end] != '/' && !QChar::isSpace(uchar(bytes[end])))
            ++end;
        return bytes.mid(i + 1, end - i - 1);
    }
    return {};
}

bool startsLikeXml(const QByteArray &bytes)
{
    for (char c : bytes) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            continue;
        return c == '<' || c == '\xEF' || c == '\xFE' || c == '\xFF';
    }
    return false;
}
} // namespace

std::unique_ptr<BibleReader> BibleReader::forBytes(const QByteArray &bytes, QString *error)
{
    const QString notABible =
        QStringLiteral("이 파일은 가져올 수 있는 성경 파일이 아닙니다 (Zefania XML, OpenSong XML, OSIS XML, CSV).");
    if (startsLikeXml(bytes)) {
        const QByteArray root = rootElementName(bytes);
        if (root.compare("XMLBIBLE", Qt::CaseInsensitive) == 0)
            return std::make_unique<BibleXmlReader>(bytes, Format::Zefania);
        if (root.compare("bible", Qt::CaseInsensitive) == 0)
            return std::make_unique<BibleXmlReader>(bytes, Format::OpenSong);
        // OSIS is often written with a namespace prefix: <osis:osis>.
        if (root.compare("osis", Qt::CaseInsensitive) == 0 || root.endsWith(":osis"))
            return std::make_unique<BibleOsisReader>(bytes);
        if (error)
            *error = notABible;
        return nullptr;
    }
    auto csv = std::make_unique<BibleCsvReader>(bytes);
    if (csv->looksLikeBible())
        return csv;
    if (error)
        *error = notABible;
    return nullptr;
}

void BibleReader::readAll()
{
    while (!step(4096)) {
    }
}

BibleBook &BibleReader::openBook(int number, const QString &name)
{
    BibleBook book;
    book.number = number;
    book.name = name.trimmed().isEmpty() ? koreanBookName(number) : name.trimmed();
    if (book.name.isEmpty())
        book.name = QString::number(number);
    m_bible.books.append(std::move(book));
    return m_bible.books.last();
}
