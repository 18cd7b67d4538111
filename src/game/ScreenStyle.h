#pragma once

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QWidget>

// The colours and small helpers the parts of a game screen share.
namespace screenStyle {

inline const QColor kBlue(0, 0, 255);
inline const QColor kGreen(0, 128, 0);
inline const QColor kPurple(128, 0, 128);

inline void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

// Setting the same text again would still repaint the label.
inline void setTextIfChanged(QLabel *label, const QString &text)
{
    if (label->text() != text)
        label->setText(text);
}

} // namespace screenStyle
