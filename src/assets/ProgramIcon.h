#pragma once

#include <QIcon>

// The window icon of the verse screen and the editor (32 × 32 and 16 × 16).
QIcon programIcon();
