#pragma once

#include "geometry/Twips.h"

#include <QDate>
#include <QString>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;
class TwipsLayout;

// Makes the class book's controls where its design puts them: captions in the game
// face, what the teacher reads and types in the system face, as the editor has them.
class BookControls {
  public:
    BookControls(TwipsLayout &layout, QWidget *stage) : m_layout(layout), m_stage(stage) {}

    QLabel *caption(const char *name, const QString &text, const twips::Rect &rect, double points) const;
    QLineEdit *textBox(const char *name, const QString &placeholder, int maxLength, const twips::Rect &rect) const;
    QPushButton *button(const char *name, const QString &text, const twips::Rect &rect) const;
    QDateEdit *dateBox(const char *name, const QDate &date, const twips::Rect &rect) const;
    // A list of one or more columns, one row at a time chosen, nothing edited in place.
    QTableWidget *table(const char *name, const QStringList &headers, const twips::Rect &rect) const;

  private:
    TwipsLayout &m_layout;
    QWidget *m_stage;
};
