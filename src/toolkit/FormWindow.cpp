#include "toolkit/FormWindow.h"

#include "toolkit/WindowPlacement.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWindow>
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
    placeStage();
    // Around a scaled stage the spare bands are dark, and so is the thin border.
    QPalette bands = palette();
    bands.setColor(QPalette::Window, bandColour());
    setPalette(bands);
    setAutoFillBackground(true);
    QPalette stagePalette = m_stage->palette();
    stagePalette.setColor(QPalette::Window, QColor(240, 240, 240));
    m_stage->setPalette(stagePalette);
    m_stage->setAutoFillBackground(true);
    connect(&m_layout, &TwipsLayout::scaleChanged, this, &FormWindow::followScale);
}

const QColor &FormWindow::bandColour()
{
    static const QColor colour(16, 16, 24);
    return colour;
}

void FormWindow::showForm()
{
    if (!m_centred) {
        m_centred = true;
        // The title bar and the border the system draws round the window take room
        // too; they are known once the window exists, or once the window manager
        // has framed it (then it is placed again).
        create();
        placeInFreeArea();
    }
    show();
    raise();
    activateWindow();
}

QMargins FormWindow::windowFrame() const
{
    return windowHandle() ? windowHandle()->frameMargins() : QMargins();
}

void FormWindow::placeInFreeArea()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QMargins frame = windowFrame();
    const double border = m_frame == Frame::Borderless ? 2 * kThinBorderTwips : 0;
    const QSizeF design((m_clientWidth + border) / twips::kPerPixel, (m_clientHeight + border) / twips::kPerPixel);
    m_layout.setScale(windowPlacement::fittingScale(area, frame, design, m_layout.scale()));
    m_placedFrame = frame;
    setGeometry(QRect(windowPlacement::clientTopLeft(area, frame, size()), size()));
}

void FormWindow::followWindowFrame()
{
    // A window manager frames the window only once it is shown: the first frame
    // it reports places the window again, title bar inside the free area. Later
    // the window stays where the operator puts it.
    if (!m_centred || m_frameFollowed || m_fillScreen || !isVisible())
        return;
    const QMargins frame = windowFrame();
    if (frame.isNull() || frame == m_placedFrame) {
        m_frameFollowed = !frame.isNull();
        return;
    }
    m_frameFollowed = true;
    placeInFreeArea();
}

bool FormWindow::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Show:
    case QEvent::WindowActivate:
        followWindowFrame();
        break;
    default:
        break;
    }
    return handled;
}

void FormWindow::setFillScreen(bool on)
{
    if (on == m_fillScreen)
        return;
    m_fillScreen = on;
    if (on) {
        m_normalGeometry = geometry();
        m_windowScale = m_layout.scale();
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // Without a window manager nothing else gives the window the whole screen.
        if (QScreen *screen = this->screen())
            setGeometry(screen->geometry());
        showFullScreen();
    } else {
        showNormal();
        m_layout.setScale(m_windowScale);
        setFixedSize(designSize());
        // Nor does anything else put it back where it was.
        setGeometry(m_normalGeometry);
    }
    fitStage();
    emit fillScreenChanged(on);
}

double FormWindow::fittingScale(QSize area, double clientWidthTwips, double clientHeightTwips)
{
    const double sx = area.width() / (clientWidthTwips / twips::kPerPixel);
    const double sy = area.height() / (clientHeightTwips / twips::kPerPixel);
    return std::max(0.1, std::min(sx, sy));
}

int FormWindow::borderPixels() const
{
    // Without a title bar the window keeps a thin fixed border round its client area.
    return m_frame == Frame::Borderless && !m_fillScreen ? m_layout.toPixels(kThinBorderTwips) : 0;
}

QSize FormWindow::designSize() const
{
    const int border = 2 * borderPixels();
    return QSize(m_layout.toPixels(m_clientWidth) + border, m_layout.toPixels(m_clientHeight) + border);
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

void FormWindow::followScale()
{
    // Outside full screen the window is as large as the scaled design.
    if (!m_fillScreen)
        setFixedSize(designSize());
    placeStage();
}

void FormWindow::fitStage()
{
    if (m_fillScreen)
        m_layout.setScale(fittingScale(size(), m_clientWidth, m_clientHeight));
    placeStage();
    formResize();
}

void FormWindow::placeStage()
{
    const QSize size(m_layout.toPixels(m_clientWidth), m_layout.toPixels(m_clientHeight));
    const QRect area(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    if (m_stage->geometry() != area)
        m_stage->setGeometry(area);
}
