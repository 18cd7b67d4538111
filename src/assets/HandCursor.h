#pragma once

#include <QCursor>

// The pointing hand shown over every hotspot: 32 × 32, two colours, hot spot at
// the fingertip (6, 0).
QCursor handCursor();
