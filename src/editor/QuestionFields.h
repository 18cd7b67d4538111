#pragma once

#include "data/VerseEntry.h"
#include "toolkit/ControlArray.h"

#include <QList>
#include <QStringList>

class EditorControlMaker;
class PictureBox;
class QFrame;
class QLineEdit;
class QWidget;
class RoundedFrame;
class TwipsLayout;

// The fields of the question being edited: its verse (the text and the reference)
// in one panel, the twelve words of its name game in another.
class QuestionFields {
  public:
    QuestionFields(QWidget *stage, TwipsLayout &layout, const EditorControlMaker &make);

    QLineEdit *verseTextBox() const { return m_verseText; }
    QLineEdit *bookBox() const { return m_book; }
    QLineEdit *chapterBox() const { return m_chapter; }
    QLineEdit *verseNumberBox() const { return m_verseNumber; }
    QLineEdit *wordBox(int index) const { return m_words(index); }

    VerseEntry verse() const;
    void showVerse(const VerseEntry &entry);
    QStringList words() const;
    void showWords(const QStringList &words);

    // The verse's boxes, then the words' boxes, in the order Tab visits them.
    QList<QWidget *> verseBoxes() const;
    QList<QWidget *> wordBoxes() const;

  private:
    void buildVersePanel(QWidget *stage, TwipsLayout &layout, const EditorControlMaker &make);
    void buildWordPanel(QWidget *stage, TwipsLayout &layout, const EditorControlMaker &make);

    PictureBox *m_versePanel = nullptr;
    QFrame *m_verseFrame = nullptr;
    QLineEdit *m_verseText = nullptr;
    QLineEdit *m_book = nullptr;
    QLineEdit *m_chapter = nullptr;
    QLineEdit *m_verseNumber = nullptr;
    QFrame *m_wordFrame = nullptr;
    ControlArray<QLineEdit> m_words;
    ControlArray<RoundedFrame> m_wordShapes;
};
