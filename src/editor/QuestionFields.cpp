/*
 * Builds the editor's two field panels on the stage and moves text between their boxes and
 * VerseEntry values or word lists. The constructor builds the verse panel and then the word panel;
 * every control is made by the EditorControlMaker and placed through the shared TwipsLayout, so
 * its size follows a twips rectangle from the editor geometry. verse and showVerse, words and
 * showWords carry the data in and out, and verseBoxes and wordBoxes hand the boxes to the window
 * for its keyboard order.
 */
#include "editor/QuestionFields.h"

#include "data/bible/ChapterWord.h"
#include "editor/EditorColours.h"
#include "editor/EditorControlMaker.h"
#include "geometry/EditorGeometry.h"
#include "toolkit/PictureBox.h"
#include "toolkit/RoundedFrame.h"
#include "toolkit/TwipsLayout.h"

#include <QLabel>
#include <QLineEdit>

namespace geo = editorGeometry;

QuestionFields::QuestionFields(QWidget *stage, TwipsLayout &layout, const EditorControlMaker &make)
{
    buildVersePanel(stage, layout, make);
    buildWordPanel(stage, layout, make);
}

void QuestionFields::buildVersePanel(QWidget *stage, TwipsLayout &layout, const EditorControlMaker &make)
{
    m_versePanel = new PictureBox(stage);
    m_versePanel->setObjectName(QStringLiteral("versePanel"));
    m_versePanel->setBackground(geo::kBackground);
    layout.place(m_versePanel, geo::kVersePanel);

    m_verseFrame = make.frame(m_versePanel, "verseFrame", geo::kVerseFrame);
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    make.label(m_verseFrame, "textCaption", QStringLiteral("본문"), geo::kTextCaption, 9.75, true, centred);
    m_verseText = make.textBox(m_verseFrame, "verseTextBox", geo::kVerseTextBox, 11.25, false);
    make.label(m_verseFrame, "bookCaption", QStringLiteral("성경제목"), geo::kBookCaption, 9.75, true, centred);
    m_book = make.textBox(m_verseFrame, "bookBox", geo::kBookBox, 14.25, true);
    m_chapter = make.textBox(m_verseFrame, "chapterBox", geo::kChapterBox, 14.25, true);
    // The caption is kept so the lambda below can relabel it; passing it as the connection's
    // context ends the connection when the label is destroyed.
    QLabel *chapterCaption =
        make.label(m_verseFrame, "chapterCaption", QStringLiteral("장"), geo::kChapterCaption, 15.75, true, centred);
    // A psalm is counted in 편: the caption follows the book typed or picked.
    QObject::connect(m_book, &QLineEdit::textChanged, chapterCaption,
                     [chapterCaption](const QString &book) { chapterCaption->setText(chapterWord(book)); });
    m_verseNumber = make.textBox(m_verseFrame, "verseNumberBox", geo::kVerseNumberBox, 14.25, true);
    make.label(m_verseFrame, "verseCaption", QStringLiteral("절"), geo::kVerseCaption, 15.75, true, centred);
}

void QuestionFields::buildWordPanel(QWidget *stage, TwipsLayout &layout, const EditorControlMaker &make)
{
    m_wordFrame = make.frame(stage, "wordPanel", geo::kWordPanel);
    // Each rectangle lies behind its word box: made first.
    for (int i = 0; i < geo::kWordCount; ++i) {
        auto *shape = new RoundedFrame(m_wordFrame);
        shape->setObjectName(QStringLiteral("wordFrame(%1)").arg(i));
        shape->setBorderWidth(geo::kShapeBorderPixels);
        layout.place(shape, geo::shapeRect(i));
        m_wordShapes.add(shape);
    }
    // Swapping this loop with the one above would stack the boxes under their rectangles, since a
    // later sibling widget is drawn above an earlier one.
    for (int i = 0; i < geo::kWordCount; ++i) {
        // Each box is named "Word" by the maker and then renamed with its index, so box 3 becomes
        // "wordBox(3)"; wordBox(index) finds it through m_words, filled in the same order.
        QLineEdit *word = make.textBox(m_wordFrame, "Word", geo::wordRect(i), 20.25, false);
        word->setObjectName(QStringLiteral("wordBox(%1)").arg(i));
        m_words.add(word);
    }
    QLabel *wordsCaption =
        make.label(m_wordFrame, "wordsCaption",
                   QStringLiteral("인명지명게임을 위한 내용입력란입니다     단어를 아래 12개의 칸에 입력하여 주십시요"),
                   geo::kWordsCaption, 12, false, Qt::AlignLeft | Qt::AlignTop);
    // The caption is long: wrapping lets it break into lines inside kWordsCaption instead of
    // running past the label's edge.
    wordsCaption->setWordWrap(true);
}

VerseEntry QuestionFields::verse() const
{
    // The boxes are read as they stand, with no trimming or checking here.
    return VerseEntry{m_verseText->text(), m_book->text(), m_chapter->text(), m_verseNumber->text()};
}

void QuestionFields::showVerse(const VerseEntry &entry)
{
    // Each box is paired with a pointer to its entry field, so one loop sets text and cursor for
    // all four without copying the strings.
    const std::pair<QLineEdit *, const QString *> fields[] = {{m_verseText, &entry.verseText},
                                                              {m_book, &entry.book},
                                                              {m_chapter, &entry.chapter},
                                                              {m_verseNumber, &entry.verse}};
    for (const auto &[box, text] : fields) {
        box->setText(*text);
        // Long verses show their beginning.
        box->setCursorPosition(0);
    }
}

QStringList QuestionFields::words() const
{
    QStringList words;
    for (QLineEdit *word : m_words)
        words.append(word->text());
    return words;
}

void QuestionFields::showWords(const QStringList &words)
{
    // Only as many boxes as both lists allow are set: a list of 5 words fills boxes 0 to 4 and
    // leaves the rest as they were, and words past the last box are ignored.
    for (int i = 0; i < m_words.count() && i < words.size(); ++i) {
        m_words(i)->setText(words[i]);
        m_words(i)->setCursorPosition(0);
    }
}

QList<QWidget *> QuestionFields::verseBoxes() const
{
    return {m_verseText, m_book, m_chapter, m_verseNumber};
}

QList<QWidget *> QuestionFields::wordBoxes() const
{
    QList<QWidget *> boxes;
    for (QLineEdit *word : m_words)
        boxes.append(word);
    return boxes;
}
