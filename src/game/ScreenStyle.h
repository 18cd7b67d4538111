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
// The board's panel and the track's yellow, also behind what lies over them.
inline const QColor kBoardPanel(252, 246, 212);
inline const QColor kTrackYellow(253, 234, 140);
// Gold, silver and bronze for the first three places.
inline const QColor kPlaceColours[] = {{255, 196, 0}, {196, 204, 212}, {218, 146, 80}};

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
