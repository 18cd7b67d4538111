#pragma once

#include <QString>
#include <QtGlobal>

// A child of the class's roster as the room knows it: the record's id for the
// child, and the name its seat takes and the phones show.
struct RosterName {
    qint64 childId = 0;
    QString name;
};
