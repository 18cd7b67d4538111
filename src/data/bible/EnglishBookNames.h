#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The 66 books by their English names and the abbreviations English Bibles and
// study aids use ("John", "Jn", "Jhn", "1 Cor", "1Co", "Song of Songs"), for the
// bilingual churches. Numbers as in KoreanBookNames (1 Genesis … 66 Revelation).
QString englishBookName(int number);
// The book an English name or abbreviation names, in any case, with or without the
// space after 1, 2 or 3 and a period after an abbreviation; 0 when none.
int bookNumberForEnglishName(QStringView name);
// True when `name` spells the book's full name (not only an abbreviation).
bool isEnglishFullName(QStringView name, int number);
// The books one of whose English spellings begins as `typed` does, with or without
// its number ("Cor": 1 and 2 Corinthians), in canon order.
QList<int> booksWithEnglishSpellingStarting(QStringView typed);
