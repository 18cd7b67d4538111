#include "game/phone/JoinStrip.h"

JoinStrip::JoinStrip(QWidget *parent) : ClickLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    // The join panel's colours, so the strip reads as the same thing made small.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0x16, 0x32, 0x4f));
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);
    setCursor(Qt::PointingHandCursor);
    setToolTip(tr("휴대폰 참가 안내를 크게 봅니다"));
}

void JoinStrip::setAddress(const QString &pageAddress, const QString &code)
{
    setText(tr("휴대폰 참가  %1  코드 %2").arg(pageAddress, code));
}
