/*
 * Makes the class book's widgets. Each method creates its widget as a child of m_stage, so the
 * stage owns and deletes it. It then names the widget, places it at its twips rectangle through
 * the shared TwipsLayout, sets its font, and returns the pointer.
 */
#include "classbook/BookControls.h"

#include "services/GameFont.h"
#include "toolkit/TwipsLayout.h"

#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

QLabel *BookControls::caption(const char *name, const QString &text, const twips::Rect &rect, double points) const
{
    auto *label = new QLabel(text, m_stage);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Player and file names are shown as they are, never read as markup.
    label->setTextFormat(Qt::PlainText);
    m_layout.place(label, rect);
    m_layout.setFont(label, gameFont::kGameFace, points);
    return label;
}

QLineEdit *BookControls::textBox(const char *name, const QString &placeholder, int maxLength,
                                 const twips::Rect &rect) const
{
    auto *box = new QLineEdit(m_stage);
    box->setObjectName(QLatin1String(name));
    box->setPlaceholderText(placeholder);
    box->setMaxLength(maxLength);
    m_layout.place(box, rect);
    m_layout.setFont(box, gameFont::kSystemFace, 12);
    return box;
}

QPushButton *BookControls::button(const char *name, const QString &text, const twips::Rect &rect) const
{
    auto *button = new QPushButton(text, m_stage);
    button->setObjectName(QLatin1String(name));
    // Keeps the button from becoming a default button that Enter would press.
    button->setAutoDefault(false);
    m_layout.place(button, rect);
    m_layout.setFont(button, gameFont::kSystemFace, 11, true);
    return button;
}

QTableWidget *BookControls::table(const char *name, const QStringList &headers, const twips::Rect &rect) const
{
    // The table starts with no rows and one column for each header.
    auto *table = new QTableWidget(0, int(headers.size()), m_stage);
    table->setObjectName(QLatin1String(name));
    table->setHorizontalHeaderLabels(headers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Clicks select whole rows, one at a time, and no cell opens for editing.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setHighlightSections(false);
    // Horizontal scrolling is off, and the last column stretches to fill the width. With word wrap
    // off, long text stays on one line and is cut off at the column's edge.
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setWordWrap(false);
    m_layout.place(table, rect);
    m_layout.setFont(table, gameFont::kSystemFace, 12);
    return table;
}

QDateEdit *BookControls::dateBox(const char *name, const QDate &date, const twips::Rect &rect) const
{
    auto *box = new QDateEdit(date, m_stage);
    box->setObjectName(QLatin1String(name));
    // Shows year, month and day, separated by dots, with no leading zero on one-digit months or
    // days.
    box->setDisplayFormat(QStringLiteral("yyyy. M. d."));
    box->setCalendarPopup(true);
    m_layout.place(box, rect);
    m_layout.setFont(box, gameFont::kSystemFace, 11);
    return box;
}
