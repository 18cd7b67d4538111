#pragma once

#include <QString>

// Where the game screens send their sound cues ("\box.wav", "\applous.WAV", ...).
// The program plays them; tests record them.
class CueSink {
  public:
    virtual ~CueSink() = default;
    virtual void PlayCue(const QString &cue) = 0;
};
