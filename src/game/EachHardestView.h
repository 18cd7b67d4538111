#pragma once

#include "data/ProgramExport.h"
#include "play/EachOnOwnResults.h"

#include <QFont>
#include <QList>
#include <QRectF>
#include <QStringList>
#include <QWidget>

class QPainter;

class TwipsLayout;
struct ScreenGeometry;

// The teacher's list after a game each on their own: each word of the board, marked
// by its tile number (so that a word the verse repeats is told apart), with how many
// placed it right of how many it was open to and how many of those did not answer,
// in the order given (the hardest first), over a bar of the right, wrong and missing
// shares. A list a page can hold takes one page, in one column or two balanced ones,
// whichever shows it in the larger face, each word whole in a face made smaller where
// a long word needs it; a longer list goes on further pages, turned with the arrows
// or the wheel. The close button asks
// the screen to take it away.
class KORVANEL_PROGRAM_EXPORT EachHardestView : public QWidget {
    Q_OBJECT
  public:
    explicit EachHardestView(QWidget *parent = nullptr);
    // On a game screen's surface where its geometry puts it, hidden until shown.
    EachHardestView(QWidget *surface, TwipsLayout &layout, const ScreenGeometry &geometry);

    void setTitle(const QString &title);
    const QString &title() const { return m_title; }
    // Each tally's tile names its text in `tileTexts`, by board tile. Back to the first page.
    void setWords(const QList<WordTally> &hardestFirst, const QStringList &tileTexts);

    // "13 / 18명 · 무응답 2": right of those it was open to, and who did not answer;
    // a word open to nobody says so.
    static QString figureText(const WordTally &tally);

    int pageCount() const;
    int page() const { return m_page; }
    // Clamped to the pages there are.
    void setPage(int page);

    struct Row {
        int index = 0; // its place in the list given
        QString mark;  // the word's tile number, from 1
        QString word;  // whole, unless even the smallest face cannot hold it
        QString figure;
        QRectF rect;
        QRectF markRect;
        QRectF wordRect;   // as wide as the word shown
        QRectF figureRect; // as wide as the figure
        QRectF bar;
        QFont font;
    };
    // The rows of the page shown, as drawn at the present size.
    QList<Row> rowsShown() const;
    QRectF titleBox() const;
    QRectF closeButton() const;
    // Null while the list takes one page.
    QRectF previousButton() const;
    QRectF nextButton() const;

  signals:
    void closeRequested();

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

  private:
    struct Word {
        QString text;
        WordTally tally;
    };
    enum class Button { None, Close, Previous, Next };
    double unit() const;
    QRectF outer() const;
    QRectF body() const;
    bool onePage() const;
    int mostRows() const;
    int columns() const;
    int rowsPerColumnFor(int columns) const;
    int rowsPerColumn() const;
    int rowsPerPage() const;
    double rowHeightFor(int columns) const;
    double columnWidthFor(int columns) const;
    // The face of the rows from `first` to `last` (not included), all of one page.
    QFont pageFace(double rowHeight, double columnWidth, int first, int last) const;
    Button buttonAt(QPointF point) const;
    void drawButton(QPainter &painter, const QRectF &box, const QString &caption, bool enabled) const;

    QString m_title;
    QList<Word> m_words;
    int m_page = 0;
    Button m_pressed = Button::None;
};
