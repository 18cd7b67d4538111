#include "OpenEditor.h"

#include "BenchCheck.h"
#include "FirstPaintWatch.h"
#include "PaintRecorder.h"

#include <QTreeView>

// Builds the editor on question 0 with no parent and keeps it alive on close, so the returned
// pointer stays its only owner. It then forces pending paints, at most 1000 times, until the
// list's viewport has painted.
std::unique_ptr<QuestionEditor> openEditor(QuizGlobals &globals)
{
    auto editor = std::make_unique<QuestionEditor>(globals, 0, nullptr);
    editor->setAttribute(Qt::WA_DeleteOnClose, false);
    FirstPaintWatch listPainted(editor->bankList()->viewport());
    editor->showForm();
    for (int i = 0; i < 1000 && !listPainted.painted(); ++i)
        paintPending(editor.get());
    benchCheck(listPainted.painted(), "the editor's list was never painted");
    return editor;
}
