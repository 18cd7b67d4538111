#pragma once

#include "geometry/Twips.h"

#include <QFont>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QWidget>

// The one place where a window's twips become pixels. Every control of a window
// is placed through its layout, which remembers the design geometry and font so
// that a change of scale (projector mode) places everything again.
class TwipsLayout : public QObject {
    Q_OBJECT
  public:
    explicit TwipsLayout(QObject *parent = nullptr);

    double scale() const { return m_scale; }
    void setScale(double scale);

    void place(QWidget *widget, const twips::Rect &rect);
    void move(QWidget *widget, double left, double top);
    void resize(QWidget *widget, double width, double height);
    twips::Rect rectOf(const QWidget *widget) const;

    // A font named by face and point size, applied at the current scale.
    void setFont(QWidget *widget, const QString &family, double points, bool bold = false);

    int toPixels(double value) const { return twips::toPixels(value, m_scale); }
    double fromPixels(int pixels) const { return twips::fromPixels(pixels, m_scale); }
    QPoint toPixelPoint(double left, double top) const;

  signals:
    void scaleChanged(double scale);

  private:
    struct FontSpec {
        QString family;
        double points = 0;
        bool bold = false;
    };
    void applyGeometry(QWidget *widget, const twips::Rect &rect) const;
    QRect pixelRect(const QWidget *widget, const twips::Rect &rect) const;
    void applyFont(QWidget *widget, const FontSpec &spec) const;

    double m_scale = 1.0;
    QHash<const QWidget *, twips::Rect> m_rects;
    QHash<const QWidget *, FontSpec> m_fonts;
};
