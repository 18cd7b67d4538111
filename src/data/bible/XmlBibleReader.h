#pragma once

#include "data/bible/BibleReader.h"

#include <QBuffer>
#include <QXmlStreamReader>

// What the XML formats share: Qt's stream reader over the file's bytes, read a
// slice at a time with the depth of nesting bounded, and the characters gathered
// while the format says they are a verse's own text.
class XmlBibleReader : public BibleReader {
  public:
    bool step(int verseBudget) final;
    double progress() const final;

  protected:
    explicit XmlBibleReader(const QByteArray &bytes);

    virtual void startElement() = 0;
    virtual void endElement() = 0;
    // The characters read now belong to a verse's own text.
    virtual bool readingVerseText() const = 0;
    // The file was read to its end without a problem: the verse still open ends.
    virtual void finishLastVerse() {}

    // A verse was added: it counts against the slice's budget.
    void verseFinished() { ++m_finished; }

  private:
    bool finish();

    // Declared before the reader that reads them.
    QByteArray m_bytes;
    QBuffer m_buffer;

  protected:
    QXmlStreamReader m_xml;
    int m_depth = 0;
    // Depth of the element being left out (a note, a title, a caption); 0 when none.
    int m_skipDepth = 0;
    QString m_text;

  private:
    int m_finished = 0;
    bool m_done = false;
};
