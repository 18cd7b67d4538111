#pragma once

#include "play/CueSink.h"

// The figures time the screen, not the sound device: cues go nowhere.
class SilentCues : public CueSink {
  public:
    void playCue(Cue) override {}
};
