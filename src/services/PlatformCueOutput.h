#pragma once

#include "services/CueOutput.h"

#include <QString>
#include <memory>

// The output that makes the cues' sound on this platform. On Linux it lives in the
// sound module beside the program ("korvanel-sound"), loaded on first use; null
// when the module cannot be loaded, and every cue then brings the alert sound.
std::unique_ptr<CueOutput> makePlatformCueOutput();
// The same from the module in `folder`.
std::unique_ptr<CueOutput> loadCueOutputModule(const QString &folder);
