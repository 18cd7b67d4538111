#pragma once

#include "data/bible/BibleReader.h"

#include <QBuffer>
#include <QXmlStreamReader>

// OSIS XML (osis / osisText / div type="book" osisID="Gen" / chapter / verse), with
// verses either as containers (<verse osisID="Gen.1.1">…</verse>) or as milestones
// (<verse sID="Gen.1.1"/>…<verse eID="Gen.1.1"/>), which may span paragraphs.
// Book, chapter and verse come from the osisID; notes, titles and cross references
// are not verse text.
class BibleOsisReader : public BibleReader {
  public:
    explicit BibleOsisReader(const QByteArray &bytes);

    bool step(int verseBudget) override;
    double progress() const override;
    Format format() const override { return Format::Osis; }

  private:
    void startElement();
    void endElement();
    void enterBook(QStringView osisId);
    void startVerse(QStringView osisId);
    void finishVerse();
    bool finish();

    QByteArray m_bytes;
    QBuffer m_buffer;
    QXmlStreamReader m_xml;
    int m_depth = 0;
    // Depth of the note, title or cross reference being left out; 0 when none.
    int m_skipDepth = 0;
    // Depth of the open container verse; 0 for a milestone verse or none.
    int m_verseDepth = 0;
    bool m_inVerse = false;
    int m_finished = 0;
    QString m_bookId;
    QString m_chapter;
    BibleVerse m_verse;
    QString m_text;
    bool m_done = false;
};
