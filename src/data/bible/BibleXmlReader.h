#pragma once

#include "data/bible/XmlBibleReader.h"

// Zefania XML (XMLBIBLE / BIBLEBOOK bnumber bname / CHAPTER cnumber / VERS vnumber)
// and OpenSong XML (bible / b n / c n / v n), read with Qt's stream reader.
class BibleXmlReader : public XmlBibleReader {
  public:
    BibleXmlReader(const QByteArray &bytes, Format format);

    Format format() const override { return m_format; }

  private:
    bool isBook(QStringView name) const;
    bool isChapter(QStringView name) const;
    bool isVerse(QStringView name) const;
    void startElement() override;
    void endElement() override;
    bool readingVerseText() const override;
    void startBook();
    void startVerse();
    void finishVerse();

    Format m_format;
    bool m_inBook = false;
    QString m_chapter;
    // Depth of the open verse; 0 when none.
    int m_verseDepth = 0;
    BibleVerse m_verse;
};
