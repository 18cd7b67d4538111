/*
 * Implements the fixture's shared steps: opening an editor for one box as a child of gameScreen,
 * answering the delete question, waiting for deferred deletion, and reading back list rows, verse
 * fields and word boxes. Because editor is a QPointer, it turns null once the editor is destroyed,
 * and editorGone and TearDown both rely on that.
 */
#include "EditorFixture.h"

#include "editor/BankListModel.h"
#include "geometry/EditorGeometry.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>

void EditorFixture::TearDown()
{
    if (editor) {
        // Leaves without writing anything more into the folder.
        delete editor.data();
    }
}

QuestionEditor &EditorFixture::open(int index)
{
    editor = new QuestionEditor(globals, index, &gameScreen);
    editor->showForm();
    return *editor;
}

void EditorFixture::pressDelete(QMessageBox::StandardButton answer)
{
    clickCentreOf(editorGeometry::kDeleteButton);
    // If no question is open, only the button press takes place.
    if (QMessageBox *question = editor->deleteQuestion())
        QTest::mouseClick(question->button(answer), Qt::LeftButton);
}

bool EditorFixture::editorGone()
{
    // Runs pending deleteLater calls, so a closed editor is actually destroyed and the pointer
    // cleared.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return editor.isNull();
}

QStringList EditorFixture::rowCells(int row) const
{
    const VerseEntry &entry = editor->bankModel()->rows().at(row).entry;
    return {entry.verseText, entry.book, entry.chapter, entry.verse};
}

QStringList EditorFixture::verseFields() const
{
    return {editor->verseTextBox()->text(), editor->bookBox()->text(), editor->chapterBox()->text(),
            editor->verseNumberBox()->text()};
}

QStringList EditorFixture::words() const
{
    QStringList texts;
    // Reads all twelve word boxes, indices 0 to 11.
    for (int i = 0; i < 12; ++i)
        texts.append(editor->wordBox(i)->text());
    return texts;
}

QByteArray fileBytes(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return cp949(text);
}
