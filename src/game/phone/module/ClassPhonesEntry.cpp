// The way into the phones' library: the one function the program looks up when it
// loads it, or calls directly where the phones are linked into the program.
#include "game/phone/PhoneClass.h"

extern "C" ClassPhones *korvanelMakeClassPhones(const QString &settingsPath)
{
    return new PhoneClass(settingsPath);
}
