/*
 * Shows the GameSession's typed number as a framed white label with blue text, placed and given
 * its font through the TwipsLayout. It mirrors every typedNumberChanged and hides itself whenever
 * the text is empty.
 */
#include "game/TypedNumberView.h"

#include "game/ScreenStyle.h"
#include "geometry/ScreenGeometry.h"
#include "play/GameSession.h"
#include "services/GameFont.h"
#include "toolkit/TwipsLayout.h"

namespace {
constexpr double kPoints = 32;
constexpr int kFramePixels = 2;
} // namespace

TypedNumberView::TypedNumberView(QWidget *surface, TwipsLayout &layout, const ScreenGeometry &geometry,
                                 const GameSession &session)
    : QLabel(surface)
{
    layout.place(this, geometry.typedNumber);
    layout.setFont(this, gameFont::kGameFace, kPoints);
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, screenStyle::kBlue);
    setPalette(colours);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(kFramePixels);
    // raise puts the label above the siblings created before it on the surface, such as the board.
    raise();
    showNumber(session.typedNumber());
    connect(&session, &GameSession::typedNumberChanged, this, &TypedNumberView::showNumber);
}

void TypedNumberView::showNumber(const QString &text)
{
    screenStyle::setTextIfChanged(this, text);
    // An empty string hides the label instead of leaving an empty framed box on screen.
    setVisible(!text.isEmpty());
}
