/*
 * Makes the system cue output as a SoundEffectOutput.
 */
#include "services/SystemCueOutput.h"

#include "services/qtmultimedia/SoundEffectOutput.h"

std::unique_ptr<CueOutput> makeSystemCueOutput()
{
    return std::make_unique<SoundEffectOutput>();
}
