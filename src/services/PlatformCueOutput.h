#pragma once

#include "services/CueOutput.h"

#include <QString>
#include <memory>

// The output that makes the cues' sound on this platform. On Linux it lives in the
// sound module beside the program ("korvanel-sound"), loaded on first use; null
// when the module cannot be loaded, and every cue then brings the alert sound. On
// Windows it is the system's own WAV playback.
std::unique_ptr<CueOutput> makePlatformCueOutput();
// Linux: the output from the sound module in `folder`.
std::unique_ptr<CueOutput> loadCueOutputModule(const QString &folder);
