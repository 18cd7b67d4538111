#pragma once

#include "data/bible/BibleReader.h"

#include <QBuffer>
#include <QXmlStreamReader>

// Zefania XML (XMLBIBLE / BIBLEBOOK bnumber bname / CHAPTER cnumber / VERS vnumber)
// and OpenSong XML (bible / b n / c n / v n), read with Qt's stream reader.
class BibleXmlReader : public BibleReader {
  public:
    BibleXmlReader(const QByteArray &bytes, Format format);

    bool step(int verseBudget) override;
    double progress() const override;
    Format format() const override { return m_format; }

  private:
    bool isBook(QStringView name) const;
    bool isChapter(QStringView name) const;
    bool isVerse(QStringView name) const;
    void startElement();
    void endElement();
    void startBook();
    void startVerse();
    void finishVerse();
    bool finish();

    QByteArray m_bytes;
    QBuffer m_buffer;
    QXmlStreamReader m_xml;
    Format m_format;
    bool m_inBook = false;
    QString m_chapter;
    int m_depth = 0;
    // Depth of the open verse, and of a note or caption inside it; 0 when none.
    int m_verseDepth = 0;
    int m_skipDepth = 0;
    BibleVerse m_verse;
    QString m_text;
    int m_finished = 0;
    bool m_done = false;
};
