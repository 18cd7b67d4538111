/*
 * Draws the notice shown while each player answers on their own phone: a purple rounded band with
 * a white border and one centred line of text, all sized from the widget's height. The frame's
 * inset and pen width come from edge(), the text's room comes from inside(), and textFont()
 * shrinks the face until the line fits that room.
 */
#include "game/EachBoardNotice.h"

#include "game/ScreenStyle.h"
#include "geometry/ScreenGeometry.h"
#include "services/GameFont.h"
#include "toolkit/TwipsLayout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace {
} // namespace

EachBoardNotice::EachBoardNotice(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

EachBoardNotice::EachBoardNotice(QWidget *surface, TwipsLayout &layout, const ScreenGeometry &geometry)
    : EachBoardNotice(surface)
{
    layout.place(this, geometry.eachBoardNotice);
    hide();
}

QString EachBoardNotice::text()
{
    return QStringLiteral("모두 각자 모드에서는 휴대폰으로만 답해요");
}

double EachBoardNotice::edge() const
{
    // Border width: 4% of the height, never under one pixel.
    return std::max(1.0, height() * 0.04);
}

QRectF EachBoardNotice::inside() const
{
    const double margin = height() * 0.18;
    return QRectF(rect()).adjusted(margin, margin, -margin, -margin);
}

QFont EachBoardNotice::textFont() const
{
    const QRectF room = inside();
    QFont font = gameFont::gameFaceOfHeight(room.height() * 0.8);
    // Each step scales the pixel size by the room's width over the text's width, then 3% under
    // that, since whole pixel sizes round; four steps at most, stopping at one pixel.
    for (int step = 0; step < 4; ++step) {
        const double needed = QFontMetricsF(font).horizontalAdvance(text());
        if (needed <= room.width() || font.pixelSize() <= 1)
            break;
        font = gameFont::gameFaceOfHeight(font.pixelSize() * room.width() / needed * 0.97);
    }
    return font;
}

void EachBoardNotice::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double edge = this->edge();
    const QRectF frame = QRectF(rect()).adjusted(edge, edge, -edge, -edge);
    painter.setPen(QPen(Qt::white, edge));
    painter.setBrush(screenStyle::kPurple);
    painter.drawRoundedRect(frame, frame.height() * 0.3, frame.height() * 0.3);
    painter.setFont(textFont());
    painter.drawText(inside(), Qt::AlignCenter | Qt::TextSingleLine, text());
}
