#include "editor/QuestionEditor.h"

QuestionEditor::QuestionEditor(QuizGlobals &globals, QWidget *gameScreen, QWidget *parent)
    : FormWindow(Frame::FixedDialog, 13455, 7290, parent), m_globals(globals), m_gameScreen(gameScreen)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("문제입력창"));
}
