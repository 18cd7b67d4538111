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

// The teacher's list after a game each on their own: each word of the board with
// how many placed it right of how many answered, in the order given (the hardest
// first), with a bar of the right share. As many rows as the view holds, in one or
// two columns; the rest on further pages, turned with the arrows or the wheel.
// The close button asks the screen to take it away.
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

    // "13 / 18명"; a word nobody answered says so.
    static QString figureText(const WordTally &tally);

    int pageCount() const;
    int page() const { return m_page; }
    // Clamped to the pages there are.
    void setPage(int page);

    struct Row {
        int index = 0; // its place in the list given
        QString word;  // as it fits
        QString figure;
        QRectF rect;
        QRectF wordRect; // as wide as the word shown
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
    int columns() const;
    int rowsPerColumn() const;
    int rowsPerPage() const;
    Button buttonAt(QPointF point) const;
    void drawButton(QPainter &painter, const QRectF &box, const QString &caption, bool enabled) const;

    QString m_title;
    QList<Word> m_words;
    int m_page = 0;
    Button m_pressed = Button::None;
};
