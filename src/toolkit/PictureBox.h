#pragma once

#include <QColor>
#include <QWidget>
#include <functional>

// A container that clips its children: a background colour, an optional picture
// drawn by our own code at the window's scale, and an optional single-line
// (sunken) border. Its inner size is its size without the border.
class PictureBox : public QWidget {
    Q_OBJECT
  public:
    // Draws the picture at its natural size (times scale) from the top-left corner.
    using Painter = std::function<void(QPainter &painter, double scale)>;

    explicit PictureBox(QWidget *parent = nullptr, int index = -1);

    int index() const { return m_index; }

    void setBackground(const QColor &colour);
    QColor background() const { return m_background; }
    void setPicture(Painter painter);
    void setScale(double scale);
    void setSingleBorder(bool on);
    // Border thickness in pixels at scale 1 (0 without a border).
    int borderPixels() const;
    QRect innerRect() const;

  signals:
    void clicked(int index);
    void mousePressed(int index, Qt::MouseButton button);

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // The second press of a double-click is part of the first click, never a click of its own.
    void mouseDoubleClickEvent(QMouseEvent *event) override;

  private:
    int m_index;
    QColor m_background = Qt::white;
    Painter m_picture;
    double m_scale = 1.0;
    bool m_border = false;
    bool m_leftDown = false;
};
