#pragma once

#include <QString>

// One verse question or bank row: the wording, then its reference.
struct VerseEntry {
    QString verseText;
    QString book;
    QString chapter;
    QString verse;

    friend bool operator==(const VerseEntry &, const VerseEntry &) = default;
};
// Its strings move as plain bytes, so lists of entries grow without moving each one.
Q_DECLARE_TYPEINFO(VerseEntry, Q_RELOCATABLE_TYPE);
