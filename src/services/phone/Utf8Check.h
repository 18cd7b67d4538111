#pragma once

#include <QByteArrayView>

// Whether the bytes are well-formed UTF-8: no overlong forms, no surrogates, nothing
// past U+10FFFF, no sequence cut short. Text frames from a phone must pass it.
bool isValidUtf8(QByteArrayView bytes);
