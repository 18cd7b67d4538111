// The way into the phones' library: the one function the program looks up when it
// loads it, or calls directly where the phones are linked into the program. It is
// the one symbol the library exports on Windows.
#include "game/phone/PhoneClass.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT ClassPhones *korvanelMakeClassPhones(const QString &settingsPath)
{
    return new PhoneClass(settingsPath);
}
