#pragma once

#include <QFont>
#include <QWidget>

class TwipsLayout;
struct ScreenGeometry;

// A short notice across the board while every player answers on their own phone:
// a click or a typed number on a tile answers for no one, and the room is told so
// once. Drawn to its own size; clicks go through it.
class EachBoardNotice : public QWidget {
    Q_OBJECT
  public:
    explicit EachBoardNotice(QWidget *parent = nullptr);
    // On a game screen's surface where its geometry puts it, hidden until shown.
    EachBoardNotice(QWidget *surface, TwipsLayout &layout, const ScreenGeometry &geometry);

    static QString text();
    // The face the text is drawn in at the present size: as large as fits.
    QFont textFont() const;

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    double edge() const;
    QRectF inside() const;
};
