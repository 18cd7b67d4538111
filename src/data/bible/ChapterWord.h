#pragma once

#include <QString>
#include <QStringView>

// What Korean Bibles call a chapter of `book`, as a reference is shown or read out:
// 편 for the psalms of 시편 (by any name the program knows for it: 시편, 시, Psalms,
// Ps ...), 장 for every other book's chapters. The question files keep the chapter's
// number alone, so they are never touched by it.
QString chapterWord(QStringView book);
