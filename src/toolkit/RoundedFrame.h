#pragma once

#include <QColor>
#include <QWidget>

// A shape: a solid border, a given width in pixels, square or with rounded
// corners. It never takes the mouse: clicks go to whatever lies under it.
class RoundedFrame : public QWidget {
    Q_OBJECT
  public:
    explicit RoundedFrame(QWidget *parent = nullptr);

    void setBorderColour(const QColor &colour);
    QColor borderColour() const { return m_colour; }
    void setBorderWidth(int pixels);
    void setRounded(bool rounded);
    void setScale(double scale);

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    QColor m_colour = Qt::black;
    int m_width = 1;
    bool m_rounded = false;
    double m_scale = 1.0;
};
