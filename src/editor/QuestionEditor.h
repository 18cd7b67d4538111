#pragma once

#include "toolkit/FormWindow.h"

#include <QPointer>

struct QuizGlobals;

// The question editor: the bank list, the verse fields and the twelve word boxes
// of one question box. The game screen that opened it is disabled while it is open.
class QuestionEditor : public FormWindow {
    Q_OBJECT
public:
    QuestionEditor(QuizGlobals &globals, QWidget *gameScreen, QWidget *parent = nullptr);

private:
    QuizGlobals &m_globals;
    QPointer<QWidget> m_gameScreen;
};
