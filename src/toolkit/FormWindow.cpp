#include "toolkit/FormWindow.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <algorithm>

namespace {
Qt::WindowFlags flagsFor(FormWindow::Frame frame)
{
    switch (frame) {
    case FormWindow::Frame::Borderless:
        return Qt::Window | Qt::FramelessWindowHint;
    case FormWindow::Frame::FixedWithClose:
        // An ordinary top-level window, so that closing it can end the program.
        return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    case FormWindow::Frame::FixedDialog:
        return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    }
    return Qt::Window;
}
} // namespace

FormWindow::FormWindow(Frame frame, double clientWidthTwips, double clientHeightTwips, QWidget *parent)
    : QWidget(parent, flagsFor(frame)), m_frame(frame), m_clientWidth(clientWidthTwips),
      m_clientHeight(clientHeightTwips), m_stage(new QWidget(this)), m_layout(this)
{
    setFixedSize(designSize());
    m_stage->setGeometry(
        QRect(QPoint(borderPixels(), borderPixels()), designSize() - 2 * QSize(borderPixels(), borderPixels())));
    // Around a scaled stage the spare bands are dark, and so is the thin border.
    QPalette bands = palette();
    bands.setColor(QPalette::Window, QColor(16, 16, 24));
    setPalette(bands);
    setAutoFillBackground(true);
    QPalette stagePalette = m_stage->palette();
    stagePalette.setColor(QPalette::Window, QColor(240, 240, 240));
    m_stage->setPalette(stagePalette);
    m_stage->setAutoFillBackground(true);
}

void FormWindow::showForm()
{
    if (!m_centred) {
        m_centred = true;
        if (QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
        }
    }
    show();
    raise();
    activateWindow();
}

void FormWindow::setFillScreen(bool on)
{
    if (on == m_fillScreen)
        return;
    m_fillScreen = on;
    if (on) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        showFullScreen();
    } else {
        showNormal();
        m_layout.setScale(1.0);
        setFixedSize(designSize());
    }
    fitStage();
}

int FormWindow::borderPixels() const
{
    // Without a title bar the window keeps a thin fixed border round its client area.
    return m_frame == Frame::Borderless && !m_fillScreen ? twips::toPixels(kThinBorderTwips) : 0;
}

QSize FormWindow::designSize() const
{
    const int border = 2 * borderPixels();
    return QSize(twips::toPixels(m_clientWidth) + border, twips::toPixels(m_clientHeight) + border);
}

void FormWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    fitStage();
}

void FormWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitStage();
}

void FormWindow::fitStage()
{
    double scale = 1.0;
    if (m_fillScreen) {
        const double sx = width() / (m_clientWidth / twips::kPerPixel);
        const double sy = height() / (m_clientHeight / twips::kPerPixel);
        scale = std::max(0.1, std::min(sx, sy));
    }
    m_layout.setScale(scale);
    const QSize size(m_layout.toPixels(m_clientWidth), m_layout.toPixels(m_clientHeight));
    m_stage->setGeometry(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size));
    formResize();
}
