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
