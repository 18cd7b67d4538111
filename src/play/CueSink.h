#pragma once

#include "play/Cue.h"

// Where the play sends its sound cues. The program plays them; tests record them.
class CueSink {
  public:
    virtual ~CueSink() = default;
    virtual void playCue(Cue cue) = 0;
};
