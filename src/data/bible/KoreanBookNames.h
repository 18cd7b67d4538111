#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The 66 books of the Protestant canon (개역한글 order), 1 창세기 … 66 요한계시록:
// the standard Korean name, the abbreviation Korean Bibles print (창, 요, 고전, 요일 …)
// and the OSIS identifier (Gen, John, 1Cor, 1John …) of each.
QString koreanBookName(int number);
QString koreanBookAbbreviation(int number);
QString osisBookId(int number);
// Every spelling bookNumberForKoreanName knows for a book: its name first.
QStringList koreanBookSpellings(int number);

// The book an OSIS identifier names (case as OSIS writes it); 0 when none.
int bookNumberForOsisId(QStringView id);
// The book a Korean name or abbreviation names, as people type them: "요한복음",
// "요", "고전", "요한1서", "계시록" and the like; 0 when none.
int bookNumberForKoreanName(QStringView name);
// The books one of whose Korean spellings begins as `typed` does ("요한": 요한복음,
// 요한일서, 요한이서, 요한삼서, 요한계시록), in canon order.
QList<int> booksWithKoreanSpellingStarting(QStringView typed);
