#pragma once

#include "services/CueSink.h"

// The figures time the screen, not the sound device: cues go nowhere.
class SilentCues : public CueSink {
  public:
    void PlayCue(const QString &) override {}
};
