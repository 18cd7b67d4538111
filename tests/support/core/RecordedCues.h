#pragma once

#include "play/CueSink.h"

#include <QList>
#include <ostream>

// The tests' stand-in for the sound: it keeps the cues the play sends, in order.
// Clearing keeps the list's room, so a long run that clears it often grows no memory.
class RecordedCues : public CueSink {
  public:
    void playCue(Cue cue) override { played.append(cue); }
    QList<Cue> played;
};

// Cues by name in failure messages.
inline void PrintTo(Cue cue, std::ostream *out)
{
    static const char *const names[] = {"Start", "Box", "Right", "Wrong", "Tick", "LastTick", "TimeOut", "Applause"};
    *out << names[static_cast<int>(cue)];
}
