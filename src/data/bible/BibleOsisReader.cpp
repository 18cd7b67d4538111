/*
 * Turns OSIS XML element events into verses through the startElement and endElement overrides,
 * while readingVerseText tells the XmlBibleReader base when text belongs to a verse. A book
 * division opens a book, and a chapter element sets the chapter used when a verse id lacks one.
 * Each verse start closes any open verse and opens a new one from its osisID or sID. Container
 * verses end when the element at m_verseDepth closes. Milestone verses end at their eID, at the
 * next verse start, or through finishLastVerse.
 */
#include "data/bible/BibleOsisReader.h"

#include "data/bible/KoreanBookNames.h"

namespace {
// Gen.1.1 → {"Gen", "1", "1"}; a work prefix ("KJV:Gen.1.1") is dropped.
QList<QStringView> referenceParts(QStringView osisId)
{
    const qsizetype colon = osisId.indexOf(u':');
    if (colon >= 0)
        osisId = osisId.mid(colon + 1);
    // Whatever pieces exist are returned; callers check the count, since a bare "Gen" gives one
    // part.
    return osisId.split(u'.');
}

bool isLeftOut(QStringView element)
{
    return element == u"note" || element == u"title" || element == u"reference";
}
} // namespace

BibleOsisReader::BibleOsisReader(const QByteArray &bytes) : XmlBibleReader(bytes) {}

bool BibleOsisReader::readingVerseText() const
{
    return m_inVerse && m_skipDepth == 0;
}

void BibleOsisReader::startElement()
{
    if (m_skipDepth > 0)
        return;
    const QStringView name = m_xml.name();
    const QXmlStreamAttributes attributes = m_xml.attributes();
    if (isLeftOut(name)) {
        // The left-out element's depth is remembered, and everything inside it is ignored until
        // that element closes.
        m_skipDepth = m_depth;
    } else if (name == u"div" && attributes.value(QLatin1StringView("type")) == u"book") {
        enterBook(attributes.value(QLatin1StringView("osisID")));
    } else if (name == u"chapter") {
        QStringView id = attributes.value(QLatin1StringView("osisID"));
        // Milestone chapters carry sID instead of osisID.
        if (id.isEmpty())
            id = attributes.value(QLatin1StringView("sID"));
        const QList<QStringView> parts = referenceParts(id);
        // A chapter id without a dot keeps the previous chapter.
        if (parts.size() >= 2)
            m_chapter = parts[1].toString();
    } else if (name == u"verse") {
        // An eID closes the open milestone verse. If a newer verse start already closed it,
        // finishVerse returns without doing anything.
        if (attributes.hasAttribute(QLatin1StringView("eID"))) {
            finishVerse();
            return;
        }
        // A verse opening while another is open ends that one.
        finishVerse();
        QStringView id = attributes.value(QLatin1StringView("osisID"));
        if (id.isEmpty())
            id = attributes.value(QLatin1StringView("sID"));
        startVerse(id);
        // Depth 0 marks a milestone verse, which is ended by eID or the next verse rather than by
        // a closing tag.
        m_verseDepth = attributes.hasAttribute(QLatin1StringView("sID")) ? 0 : m_depth;
    } else if (m_inVerse && name == u"lb") {
        m_text += u' ';
    }
}

void BibleOsisReader::endElement()
{
    if (m_skipDepth > 0) {
        // Only the closing tag at the remembered depth ends the skip, so an element nested inside
        // a note does not end it early.
        if (m_depth == m_skipDepth)
            m_skipDepth = 0;
        return;
    }
    // A container verse ends at its own closing tag.
    if (m_inVerse && m_verseDepth == m_depth)
        finishVerse();
    else if (m_inVerse && m_verseDepth == 0 && (m_xml.name() == u"p" || m_xml.name() == u"l"))
        m_text += u' '; // a milestone verse running on into the next paragraph or line
}

void BibleOsisReader::enterBook(QStringView osisId)
{
    m_bookId = osisId.toString();
    m_chapter.clear();
    // An unknown osisID gets number 0 and keeps the id itself as the book name.
    const int number = bookNumberForOsisId(osisId);
    openBook(number, number > 0 ? koreanBookName(number) : m_bookId);
}

void BibleOsisReader::startVerse(QStringView osisId)
{
    // Several verses joined in one: "Gen.1.1 Gen.1.2" is verse 1-2.
    const QList<QStringView> ids = osisId.trimmed().split(u' ', Qt::SkipEmptyParts);
    const QList<QStringView> first = ids.isEmpty() ? QList<QStringView>() : referenceParts(ids.first());
    const QList<QStringView> last = ids.isEmpty() ? QList<QStringView>() : referenceParts(ids.last());
    // For example, "Gen.1.1 Gen.1.2" gives first {Gen,1,1} and last {Gen,1,2}, so the verse
    // becomes chapter 1, verse "1-2".
    if (!first.isEmpty() && (m_bible.books.isEmpty() || first[0] != m_bookId))
        enterBook(first[0]); // no book division, or a verse of another book
    else if (m_bible.books.isEmpty())
        enterBook(QStringView());
    m_verse = BibleVerse{};
    m_verse.chapter = first.size() >= 2 ? first[1].toString() : m_chapter;
    m_verse.verse = first.size() >= 3 ? first[2].toString() : QString();
    // A joined id whose last verse number repeats the first keeps a single number.
    if (ids.size() > 1 && last.size() >= 3 && last[2] != first.value(2))
        m_verse.verse += u'-' + last[2].toString();
    m_text.clear();
    m_inVerse = true;
}

void BibleOsisReader::finishVerse()
{
    if (!m_inVerse)
        return;
    m_inVerse = false;
    m_verseDepth = 0;
    // simplified collapses the spaces added for lb, p and l, along with any line breaks in the
    // text.
    m_verse.text = m_text.simplified();
    addVerse(std::move(m_verse));
    verseFinished();
}
