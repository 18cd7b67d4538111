/*
 * Keeps each widget's design rectangle and font in twips, in hashes keyed by widget, and converts
 * them to pixels at m_scale. setScale reapplies every stored entry; a widget's destruction removes
 * its entries. pixelRect walks up through placed parents so children flush with a parent's right
 * or bottom edge stay flush after rounding.
 */
#include "toolkit/TwipsLayout.h"

#include "toolkit/PictureBox.h"
#include "toolkit/RoundedFrame.h"

#include <cmath>

TwipsLayout::TwipsLayout(QObject *parent) : QObject(parent) {}

void TwipsLayout::setScale(double scale)
{
    // Zero or negative scales are ignored, and an unchanged scale skips the whole relayout and the
    // signal.
    if (scale <= 0 || scale == m_scale)
        return;
    m_scale = scale;
    for (auto it = m_rects.cbegin(); it != m_rects.cend(); ++it)
        applyGeometry(const_cast<QWidget *>(it.key()), it.value());
    for (auto it = m_fonts.cbegin(); it != m_fonts.cend(); ++it)
        applyFont(const_cast<QWidget *>(it.key()), it.value());
    emit scaleChanged(m_scale);
}

void TwipsLayout::place(QWidget *widget, const twips::Rect &rect)
{
    // The destroyed hook is connected only when a widget is first placed; later calls just replace
    // its rectangle.
    if (!m_rects.contains(widget))
        connect(widget, &QObject::destroyed, this, [this, widget] {
            m_rects.remove(widget);
            m_fonts.remove(widget);
        });
    m_rects.insert(widget, rect);
    applyGeometry(widget, rect);
}

void TwipsLayout::move(QWidget *widget, double left, double top)
{
    // An unplaced widget starts from a default twips::Rect, so only the given fields are its own.
    twips::Rect rect = rectOf(widget);
    rect.left = left;
    rect.top = top;
    place(widget, rect);
}

void TwipsLayout::resize(QWidget *widget, double width, double height)
{
    twips::Rect rect = rectOf(widget);
    rect.width = width;
    rect.height = height;
    place(widget, rect);
}

twips::Rect TwipsLayout::rectOf(const QWidget *widget) const
{
    return m_rects.value(widget);
}

void TwipsLayout::setFont(QWidget *widget, const QString &family, double points, bool bold)
{
    FontSpec spec{family, points, bold};
    // It connects only when neither hash already holds the widget, so a widget placed first is not
    // hooked twice.
    if (!m_rects.contains(widget) && !m_fonts.contains(widget))
        connect(widget, &QObject::destroyed, this, [this, widget] {
            m_rects.remove(widget);
            m_fonts.remove(widget);
        });
    m_fonts.insert(widget, spec);
    applyFont(widget, spec);
}

QPoint TwipsLayout::toPixelPoint(double left, double top) const
{
    return QPoint(toPixels(left), toPixels(top));
}

void TwipsLayout::applyGeometry(QWidget *widget, const twips::Rect &rect) const
{
    // Pictures and shapes draw themselves at the window's scale.
    if (auto *box = qobject_cast<PictureBox *>(widget))
        box->setScale(m_scale);
    else if (auto *frame = qobject_cast<RoundedFrame *>(widget))
        frame->setScale(m_scale);
    const QRect pixels = pixelRect(widget, rect);
    // Setting geometry only on a change spares needless move and resize events.
    if (widget->geometry() != pixels)
        widget->setGeometry(pixels);
}

QRect TwipsLayout::pixelRect(const QWidget *widget, const twips::Rect &rect) const
{
    QRect pixels = twips::toPixelRect(rect, m_scale);
    // A control that reaches exactly to its container's right or bottom edge keeps
    // reaching it at every scale: rounding its left and width each on its own may
    // otherwise put its last pixel one past the edge, where the container cuts it off.
    const QWidget *container = widget->parentWidget();
    // Without a placed parent, the plain rounded rectangle is used.
    const auto placed = container ? m_rects.constFind(container) : m_rects.cend();
    if (placed == m_rects.cend())
        return pixels;
    constexpr double kSameEdge = 0.01;
    const QRect inside = pixelRect(container, placed.value());
    // For example, a child at left 400 with width 600 inside a 1000-twip container ends on its
    // edge, so its right becomes the container's pixel width minus 1.
    if (std::abs(rect.left + rect.width - placed->width) < kSameEdge)
        pixels.setRight(inside.width() - 1);
    if (std::abs(rect.top + rect.height - placed->height) < kSameEdge)
        pixels.setBottom(inside.height() - 1);
    return pixels;
}

void TwipsLayout::applyFont(QWidget *widget, const FontSpec &spec) const
{
    QFont font(spec.family);
    // The point size becomes a pixel size at the current scale, so text grows and shrinks with the
    // controls.
    font.setPixelSize(twips::pointsToPixelSize(spec.points, m_scale));
    font.setBold(spec.bold);
    widget->setFont(font);
}
