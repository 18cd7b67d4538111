#pragma once

#include "services/CueOutput.h"

#include <memory>

// The system's own way of playing the cue files: Qt Multimedia on Linux, the
// platform's asynchronous WAV playback on Windows.
std::unique_ptr<CueOutput> makeSystemCueOutput();
