/*
 * Creates labels, text boxes, buttons and frames as children of a given container. Each one is
 * named, placed at a twips rectangle through the shared TwipsLayout, and given its font. Every
 * text box gets a StorableTextValidator whose refusals call the callback passed to the
 * constructor.
 */
#include "editor/EditorControlMaker.h"

#include "editor/EditorColours.h"
#include "editor/StorableTextValidator.h"
#include "services/GameFont.h"
#include "toolkit/TwipsLayout.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The layout is held by reference, so it must outlive the maker and the controls it places.
EditorControlMaker::EditorControlMaker(TwipsLayout &layout, std::function<void()> refused)
    : m_layout(layout), m_refused(std::move(refused))
{
}

QLabel *EditorControlMaker::label(QWidget *container, const char *name, const QString &caption, const twips::Rect &rect,
                                  double points, bool bold, Qt::Alignment alignment) const
{
    auto *label = new QLabel(caption, container);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(alignment);
    m_layout.place(label, rect);
    m_layout.setFont(label, gameFont::kSystemFace, points, bold);
    return label;
}

QLineEdit *EditorControlMaker::textBox(QWidget *container, const char *name, const twips::Rect &rect, double points,
                                       bool bold) const
{
    auto *box = new QLineEdit(container);
    box->setObjectName(QLatin1String(name));
    auto *validator = new StorableTextValidator(box);
    // The lambda holds its own copy of the callback and is tied to the box, so the connection does
    // not depend on the maker staying alive.
    QObject::connect(validator, &StorableTextValidator::refused, box, [refused = m_refused] { refused(); });
    box->setValidator(validator);
    m_layout.place(box, rect);
    m_layout.setFont(box, gameFont::kSystemFace, points, bold);
    return box;
}

QPushButton *EditorControlMaker::button(QWidget *container, const char *name, const QString &caption,
                                        const twips::Rect &rect) const
{
    auto *button = new QPushButton(caption, container);
    button->setObjectName(QLatin1String(name));
    // autoDefault is turned off so that the button does not become one that Enter presses.
    button->setAutoDefault(false);
    m_layout.place(button, rect);
    m_layout.setFont(button, gameFont::kSystemFace, 12, true);
    return button;
}

QFrame *EditorControlMaker::frame(QWidget *container, const char *name, const twips::Rect &rect) const
{
    auto *frame = new QFrame(container);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    // A frame is filled with the editor's background colour.
    setBackground(frame, editorGeometry::kBackground);
    m_layout.place(frame, rect);
    return frame;
}

void setBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without autoFillBackground, a child widget does not paint the palette's Window colour.
    widget->setAutoFillBackground(true);
}
