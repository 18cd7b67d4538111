#pragma once

#include "geometry/Twips.h"

#include <QString>
#include <Qt>
#include <functional>

class QColor;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TwipsLayout;

// Makes the editor's controls where its design puts them, in its fonts. Text
// boxes take only what the question files can hold; what they refuse is reported.
class EditorControlMaker {
  public:
    EditorControlMaker(TwipsLayout &layout, std::function<void()> refused);

    QLabel *label(QWidget *container, const char *name, const QString &caption, const twips::Rect &rect, double points,
                  bool bold, Qt::Alignment alignment) const;
    QLineEdit *textBox(QWidget *container, const char *name, const twips::Rect &rect, double points, bool bold) const;
    QPushButton *button(QWidget *container, const char *name, const QString &caption, const twips::Rect &rect) const;
    // A frame without caption: an etched rectangle round its controls.
    QFrame *frame(QWidget *container, const char *name, const twips::Rect &rect) const;

  private:
    TwipsLayout &m_layout;
    std::function<void()> m_refused;
};

// A plain background of one colour.
void setBackground(QWidget *widget, const QColor &colour);
