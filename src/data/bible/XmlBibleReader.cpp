/*
 * Reads a Bible's XML in slices for the format classes built on it. step pulls tokens until the
 * slice's verse or work budget runs out, handing elements and verse characters to the derived
 * class. finish runs once the stream is at its end or has failed.
 */
#include "data/bible/XmlBibleReader.h"

#include "data/bible/BibleEncoding.h"
#include "data/bible/XmlProblem.h"

XmlBibleReader::XmlBibleReader(const QByteArray &bytes) : m_bytes(bibleEncoding::readableByXmlReader(bytes))
{
    m_buffer.setData(m_bytes);
    m_buffer.open(QIODevice::ReadOnly);
    m_xml.setDevice(&m_buffer);
}

bool XmlBibleReader::step(int verseBudget)
{
    if (m_done)
        return true;
    m_finished = 0;
    qsizetype work = 0;
    // Each token costs one unit. Verse text costs a further unit per kWorkPerVerse characters, so
    // a slice of long text or of elements without verses still ends.
    const qsizetype workBudget = qsizetype(verseBudget) * kWorkPerVerse;
    while (m_finished < verseBudget && work < workBudget && !m_xml.atEnd()) {
        ++work;
        switch (m_xml.readNext()) {
        case QXmlStreamReader::StartElement:
            // After refuseDeepNesting raises its error the reader is at its end, so this same call
            // goes on to finish and reports it.
            if (++m_depth > kDeepestXmlNesting)
                refuseDeepNesting(m_xml);
            else
                startElement();
            break;
        case QXmlStreamReader::EndElement:
            endElement();
            --m_depth;
            break;
        case QXmlStreamReader::Characters:
            if (readingVerseText()) {
                m_text += m_xml.text();
                work += m_xml.text().size() / kWorkPerVerse;
            }
            break;
        default:
            break;
        }
    }
    if (m_xml.atEnd())
        return finish();
    return false;
}

bool XmlBibleReader::finish()
{
    m_done = true;
    if (m_xml.hasError())
        fail(describeXmlProblem(m_xml));
    else
        finishLastVerse();
    // Books without verses (an introduction, say) are no use to the bank.
    settle();
    // The bytes are no longer needed; a whole Bible's worth of memory goes back.
    m_buffer.close();
    m_bytes = QByteArray();
    m_buffer.setData(QByteArray());
    return true;
}

double XmlBibleReader::progress() const
{
    if (m_done || m_bytes.isEmpty())
        return 1.0;
    return static_cast<double>(m_buffer.pos()) / static_cast<double>(m_bytes.size());
}
