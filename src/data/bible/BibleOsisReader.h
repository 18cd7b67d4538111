#pragma once

#include "data/bible/XmlBibleReader.h"

// OSIS XML (osis / osisText / div type="book" osisID="Gen" / chapter / verse), with
// verses either as containers (<verse osisID="Gen.1.1">…</verse>) or as milestones
// (<verse sID="Gen.1.1"/>…<verse eID="Gen.1.1"/>), which may span paragraphs.
// Book, chapter and verse come from the osisID; notes, titles and cross references
// are not verse text.
class BibleOsisReader : public XmlBibleReader {
  public:
    explicit BibleOsisReader(const QByteArray &bytes);

    Format format() const override { return Format::Osis; }

  private:
    void startElement() override;
    void endElement() override;
    bool readingVerseText() const override;
    void finishLastVerse() override { finishVerse(); }
    void enterBook(QStringView osisId);
    void startVerse(QStringView osisId);
    void finishVerse();

    // Depth of the open container verse; 0 for a milestone verse or none.
    int m_verseDepth = 0;
    bool m_inVerse = false;
    QString m_bookId;
    QString m_chapter;
    BibleVerse m_verse;
};
