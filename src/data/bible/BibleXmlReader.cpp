#include "data/bible/BibleXmlReader.h"

BibleXmlReader::BibleXmlReader(const QByteArray &bytes, Format format) : m_bytes(bytes), m_format(format)
{
    m_buffer.setData(m_bytes);
    m_buffer.open(QIODevice::ReadOnly);
    m_xml.setDevice(&m_buffer);
}

bool BibleXmlReader::isBook(QStringView name) const
{
    return m_format == Format::Zefania ? name.compare(u"BIBLEBOOK", Qt::CaseInsensitive) == 0 : name == u"b";
}

bool BibleXmlReader::isChapter(QStringView name) const
{
    return m_format == Format::Zefania ? name.compare(u"CHAPTER", Qt::CaseInsensitive) == 0 : name == u"c";
}

bool BibleXmlReader::isVerse(QStringView name) const
{
    return m_format == Format::Zefania ? name.compare(u"VERS", Qt::CaseInsensitive) == 0 : name == u"v";
}

bool BibleXmlReader::step(int verseBudget)
{
    if (m_done)
        return true;
    int read = 0;
    while (read < verseBudget && !m_xml.atEnd()) {
        const QXmlStreamReader::TokenType token = m_xml.readNext();
        if (token == QXmlStreamReader::EndElement && isBook(m_xml.name())) {
            m_inBook = false;
        } else if (token == QXmlStreamReader::StartElement) {
            const QStringView name = m_xml.name();
            if (isBook(name)) {
                startBook();
            } else if (isChapter(name)) {
                const QXmlStreamAttributes attributes = m_xml.attributes();
                m_chapter = (m_format == Format::Zefania ? attributes.value(QLatin1StringView("cnumber"))
                                                         : attributes.value(QLatin1StringView("n")))
                                .toString()
                                .trimmed();
            } else if (isVerse(name)) {
                readVerse();
                ++read;
            }
        }
    }
    if (m_xml.atEnd())
        return finish();
    return false;
}

void BibleXmlReader::startBook()
{
    const QXmlStreamAttributes attributes = m_xml.attributes();
    const int position = static_cast<int>(m_bible.books.size()) + 1;
    if (m_format == Format::Zefania) {
        bool ok = false;
        const int number = attributes.value(QLatin1StringView("bnumber")).toInt(&ok);
        openBook(ok ? number : position, attributes.value(QLatin1StringView("bname")).toString());
    } else {
        openBook(position, attributes.value(QLatin1StringView("n")).toString());
    }
    m_inBook = true;
    m_chapter.clear();
}

void BibleXmlReader::readVerse()
{
    const QXmlStreamAttributes attributes = m_xml.attributes();
    BibleVerse verse;
    verse.chapter = m_chapter;
    verse.verse = (m_format == Format::Zefania ? attributes.value(QLatin1StringView("vnumber"))
                                               : attributes.value(QLatin1StringView("n")))
                      .toString()
                      .trimmed();
    // The verse's own text; notes inside it are commentary and are left out.
    QString text;
    int depth = 1;
    int skipDepth = 0;
    while (depth > 0 && !m_xml.atEnd()) {
        const QXmlStreamReader::TokenType token = m_xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            const QStringView name = m_xml.name();
            if (skipDepth == 0 &&
                (name.compare(u"NOTE", Qt::CaseInsensitive) == 0 || name.compare(u"CAPTION", Qt::CaseInsensitive) == 0))
                skipDepth = depth;
            else if (skipDepth == 0 && name.compare(u"BR", Qt::CaseInsensitive) == 0)
                text += u' ';
        } else if (token == QXmlStreamReader::EndElement) {
            if (depth == skipDepth)
                skipDepth = 0;
            --depth;
        } else if (token == QXmlStreamReader::Characters && skipDepth == 0) {
            text += m_xml.text();
        }
    }
    verse.text = text.simplified();
    if (!m_inBook) {
        // A verse outside any book: keep it in a book of its own rather than lose it.
        openBook(static_cast<int>(m_bible.books.size()) + 1, QString());
        m_inBook = true;
    }
    m_bible.books.last().verses.append(std::move(verse));
}

bool BibleXmlReader::finish()
{
    m_done = true;
    if (m_xml.hasError()) {
        fail(QStringLiteral("파일의 %1번째 줄에서 XML을 읽을 수 없습니다: %2")
                 .arg(m_xml.lineNumber())
                 .arg(m_xml.errorString()));
        m_bible = {};
    } else if (m_bible.verseCount() == 0) {
        fail(QStringLiteral("파일에 성경 구절이 하나도 없습니다."));
    }
    return true;
}

double BibleXmlReader::progress() const
{
    if (m_done || m_bytes.isEmpty())
        return 1.0;
    return static_cast<double>(m_buffer.pos()) / static_cast<double>(m_bytes.size());
}
