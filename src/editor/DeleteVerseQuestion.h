#pragma once

#include "data/VerseEntry.h"

class QMessageBox;
class QWidget;

// The question 삭제 asks before a verse leaves the bank: it names the verse, and 아니요
// is the default. Not yet open; it goes when closed.
QMessageBox *makeDeleteVerseQuestion(const VerseEntry &entry, QWidget *parent);
