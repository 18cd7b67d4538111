/*
 * Maps Zefania and OpenSong element names onto books, chapters and verses as elements open and
 * close. The current chapter is held in m_chapter from its element until the next chapter or a new
 * book, and each verse takes it when it opens. A verse's text builds up in m_text while
 * readingVerseText() holds, and finishVerse() hands the simplified verse to addVerse().
 */
#include "data/bible/BibleXmlReader.h"

BibleXmlReader::BibleXmlReader(const QByteArray &bytes, Format format) : XmlBibleReader(bytes), m_format(format) {}

bool BibleXmlReader::isBook(QStringView name) const
{
    // Zefania names match in any case; OpenSong's one-letter names match only exactly.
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

bool BibleXmlReader::readingVerseText() const
{
    return m_verseDepth > 0 && m_skipDepth == 0;
}

void BibleXmlReader::startElement()
{
    const QStringView name = m_xml.name();
    // m_skipDepth records the depth of the outermost note or caption, so anything nested in it is
    // also left out until that element closes.
    if (m_verseDepth > 0) {
        // Inside a verse: its own text; notes and captions are commentary and are left out.
        if (m_skipDepth == 0 &&
            (name.compare(u"NOTE", Qt::CaseInsensitive) == 0 || name.compare(u"CAPTION", Qt::CaseInsensitive) == 0))
            m_skipDepth = m_depth;
        else if (m_skipDepth == 0 && name.compare(u"BR", Qt::CaseInsensitive) == 0)
            m_text += u' ';
    } else if (isBook(name)) {
        startBook();
    } else if (isChapter(name)) {
        const QXmlStreamAttributes attributes = m_xml.attributes();
        m_chapter = (m_format == Format::Zefania ? attributes.value(QLatin1StringView("cnumber"))
                                                 : attributes.value(QLatin1StringView("n")))
                        .toString()
                        .trimmed();
    } else if (isVerse(name)) {
        startVerse();
    }
}

void BibleXmlReader::endElement()
{
    if (m_verseDepth > 0) {
        if (m_depth == m_skipDepth)
            m_skipDepth = 0;
        if (m_depth == m_verseDepth)
            finishVerse();
    } else if (isBook(m_xml.name())) {
        m_inBook = false;
    }
}

void BibleXmlReader::startBook()
{
    const QXmlStreamAttributes attributes = m_xml.attributes();
    // A book without a usable number takes its position, one more than the books held so far.
    const int position = static_cast<int>(m_bible.books.size()) + 1;
    if (m_format == Format::Zefania) {
        bool ok = false;
        const int number = attributes.value(QLatin1StringView("bnumber")).toInt(&ok);
        openBook(ok ? number : position, attributes.value(QLatin1StringView("bname")).toString());
    } else {
        openBook(position, attributes.value(QLatin1StringView("n")).toString());
    }
    m_inBook = true;
    // The chapter is cleared at each book, so a verse before the book's first chapter element gets
    // no chapter carried over from the previous book.
    m_chapter.clear();
}

void BibleXmlReader::startVerse()
{
    const QXmlStreamAttributes attributes = m_xml.attributes();
    m_verse = BibleVerse{};
    m_verse.chapter = m_chapter;
    m_verse.verse = (m_format == Format::Zefania ? attributes.value(QLatin1StringView("vnumber"))
                                                 : attributes.value(QLatin1StringView("n")))
                        .toString()
                        .trimmed();
    m_text.clear();
    m_verseDepth = m_depth;
    m_skipDepth = 0;
}

void BibleXmlReader::finishVerse()
{
    // simplified() collapses the spaces put in for BR elements and the file's own line breaks into
    // single spaces, and trims the ends.
    m_verseDepth = 0;
    m_skipDepth = 0;
    m_verse.text = m_text.simplified();
    if (!m_inBook) {
        // A verse outside any book: keep it in a book of its own rather than lose it.
        openBook(static_cast<int>(m_bible.books.size()) + 1, QString());
        m_inBook = true;
    }
    addVerse(std::move(m_verse));
    verseFinished();
}
