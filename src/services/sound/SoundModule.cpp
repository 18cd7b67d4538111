// The entry of the sound module, a library of its own that the program loads only
// when the first game screen opens: Qt Multimedia and the audio libraries it
// brings are then never loaded before the start screen is up.
#include "services/sound/SoundEffectOutput.h"

extern "C" Q_DECL_EXPORT CueOutput *korvanelMakeCueOutput()
{
    return new SoundEffectOutput;
}
