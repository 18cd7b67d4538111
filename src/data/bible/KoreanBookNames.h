#pragma once

#include <QString>

// The standard Korean names of the 66 books of the Protestant canon (개역한글 order):
// 1 창세기 … 66 요한계시록. Empty outside 1 to 66.
QString koreanBookName(int number);
