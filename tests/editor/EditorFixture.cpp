#include "EditorFixture.h"

#include "editor/BankListModel.h"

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
    globals.editIndex = static_cast<std::int16_t>(index);
    editor = new QuestionEditor(globals, &gameScreen);
    editor->showForm();
    return *editor;
}

bool EditorFixture::editorGone()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return editor.isNull();
}

void EditorFixture::clickAt(double leftTwips, double topTwips)
{
    QWidget *stage = editor->stage();
    const QPoint point = editor->layout().toPixelPoint(leftTwips, topTwips);
    QWidget *target = stage->childAt(point);
    ASSERT_NE(target, nullptr) << "nothing at " << leftTwips << ", " << topTwips;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(stage, point));
}

void EditorFixture::clickCentreOf(const twips::Rect &rect)
{
    clickAt(rect.left + rect.width / 2, rect.top + rect.height / 2);
}

void EditorFixture::clickRow(int row)
{
    QTreeView *list = editor->L1();
    const QModelIndex index = editor->bankModel()->index(row, BankListModel::TextColumn);
    list->scrollTo(index);
    const QPoint inViewport = list->visualRect(index).center();
    const QPoint inStage = list->viewport()->mapTo(editor->stage(), inViewport);
    clickAt(editor->layout().fromPixels(inStage.x()), editor->layout().fromPixels(inStage.y()));
}

void EditorFixture::typeInto(QLineEdit *box, const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString key = text.mid(i, length);
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, key, Qt::NoModifier);
        i += length - 1;
    }
}

QStringList EditorFixture::rowCells(int row) const
{
    const VerseEntry &entry = editor->bankModel()->rows().at(row).entry;
    return {entry.verseText, entry.book, entry.chapter, entry.verse};
}

QStringList EditorFixture::verseFields() const
{
    return {editor->Qa_con()->text(), editor->qa_bible()->text(), editor->qa_jang()->text(), editor->qa_jul()->text()};
}

QStringList EditorFixture::words() const
{
    QStringList texts;
    for (int i = 0; i < 12; ++i)
        texts.append(editor->Word(i)->text());
    return texts;
}

QByteArray fileBytes(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return cp949(text);
}
