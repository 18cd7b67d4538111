#pragma once

#include "geometry/Twips.h"
#include "toolkit/TwipsLayout.h"

#include <QMargins>
#include <QRect>
#include <QWidget>

// A top-level window of fixed size, designed in twips. Its controls live on the
// stage, a child that is exactly the design area at the current scale; normally
// the stage fills the window. The window is centred on its screen when first shown.
//
// The scale is the layout's: outside full screen the window takes the size of the
// scaled design (1 unless set otherwise or the screen is too small); in full screen the design is scaled
// uniformly to fit the screen and centred, the spare bands dark.
class FormWindow : public QWidget {
    Q_OBJECT
  public:
    enum class Frame {
        Borderless,     // no title bar, a thin fixed border of kThinBorderTwips round the client area
        FixedWithClose, // title bar with a close button only, not resizable
        FixedDialog,    // dialog title bar without any button
    };

    static constexpr double kThinBorderTwips = 45;
    static const QColor &bandColour();

    FormWindow(Frame frame, double clientWidthTwips, double clientHeightTwips, QWidget *parent = nullptr);

    QWidget *stage() const { return m_stage; }
    TwipsLayout &layout() { return m_layout; }
    const TwipsLayout &layout() const { return m_layout; }

    double clientWidthTwips() const { return m_clientWidth; }
    double clientHeightTwips() const { return m_clientHeight; }

    // Shows the window without blocking; the first show centres it, scaled down
    // uniformly when the design does not fit the screen's free area (small or
    // scaled laptop screens), so nothing is cut off and every control keeps its place.
    void showForm();

    // Full screen on the screen the window is on, with the design scaled uniformly
    // to fit and centred; or back to the window at its former scale where it was before.
    void setFillScreen(bool on);
    bool fillsScreen() const { return m_fillScreen; }

    // The largest scale at which the design fits into `area` (pixels).
    static double fittingScale(QSize area, double clientWidthTwips, double clientHeightTwips);

  signals:
    void fillScreenChanged(bool on);

  protected:
    // Runs whenever the client area gets its size, the first show included.
    virtual void formResize() {}
    // The frame the window system draws round the window (title bar, borders), as far as known.
    virtual QMargins windowFrame() const;
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

  private:
    void fitStage();
    void placeStage();
    void followScale();
    // The first place: centred in the screen's free area, frame and all, scaled
    // down when it does not fit there.
    void placeInFreeArea();
    void followWindowFrame();
    int borderPixels() const;
    // The window at the layout's scale: the client area and its border.
    QSize designSize() const;

    Frame m_frame;
    double m_clientWidth;
    double m_clientHeight;
    QWidget *m_stage;
    TwipsLayout m_layout;
    bool m_centred = false;
    bool m_fillScreen = false;
    QRect m_normalGeometry;
    QMargins m_placedFrame;
    bool m_frameFollowed = false;
    double m_windowScale = 1.0;
};
