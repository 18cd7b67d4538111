#pragma once

#include <QByteArray>

// Why a connection is turned away while the server is at one of its limits.
enum class BusyReason {
    ThisPhone, // its address holds as many connections as one phone may
    Crowded,   // the server holds as many as it takes at once
};

// The whole 503 response a refused connection hears: a short page in Korean that
// says what to do and opens itself again after Retry-After. Fixed text, no script.
QByteArray busyResponse(BusyReason reason);
