#pragma once

#include <QColor>
#include <array>

// How a wrong answer shows on the clicked board tile during the pause: a thick red
// frame (thick, so it does not rest on colour alone) and a short sideways shake.
// The caption is left as it is. The shake runs on its own short timer; the mark
// itself lasts exactly as long as the pause.
class WrongMark {
  public:
    static constexpr int kNone = -1;
    static constexpr int kShakeInterval = 40; // milliseconds per step
    static constexpr int kFramePixels = 4;    // at scale 1; the plain frame is 1
    static const QColor &frameColour();

    int tile() const { return m_tile; }
    // Marks `tile` (kNone clears the mark); a new mark starts its shake.
    void setTile(int tile);
    bool shaking() const { return m_tile != kNone && m_step < static_cast<int>(kShake.size()); }
    // The tile's sideways offset now, in twips; 0 when the shake is over.
    double offset() const;
    // One step of the shake.
    void advance();

  private:
    // Left and right, dying away, ending where the tile belongs.
    static constexpr std::array<double, 8> kShake{90, -90, 75, -75, 45, -45, 15, 0};

    int m_tile = kNone;
    int m_step = 0;
};
