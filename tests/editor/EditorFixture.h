#pragma once

#include "EditorDriving.h"
#include "TestFolder.h"
#include "data/QuizGlobals.h"
#include "editor/QuestionEditor.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

// A program folder, a stand-in game screen and the editor opened on one box.
class EditorFixture : public ::testing::Test {
  protected:
    void TearDown() override;

    // Sets EditIndex, creates the editor as the game screen would, and shows it.
    QuestionEditor &open(int index);
    // The editor is gone once its deferred deletion has run.
    bool editorGone();

    void clickAt(double leftTwips, double topTwips) { editorDriving::clickAt(*editor, leftTwips, topTwips); }
    void clickCentreOf(const twips::Rect &rect) { editorDriving::clickCentreOf(*editor, rect); }
    void clickRow(int row) { editorDriving::clickRow(*editor, row); }
    static void typeInto(QLineEdit *box, const QString &text) { editorDriving::typeInto(box, text); }
    // Presses 삭제 and, when it asks, gives the answer.
    void pressDelete(QMessageBox::StandardButton answer = QMessageBox::Yes);

    // The four cells of a list row, in the order verse text, book, chapter, verse.
    QStringList rowCells(int row) const;
    QStringList verseFields() const;
    QStringList words() const;

    TestFolder folder;
    QuizGlobals globals;
    QWidget gameScreen;
    QPointer<QuestionEditor> editor;
};

// Text as the question files hold it: CR LF line ends, code page 949.
QByteArray fileBytes(const QStringList &lines);
