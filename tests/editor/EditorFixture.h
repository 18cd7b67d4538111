#pragma once

#include "TestFolder.h"
#include "data/QuizGlobals.h"
#include "editor/QuestionEditor.h"

#include <QLineEdit>
#include <QPointer>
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

    // Presses the left button at a point of the window, given in twips of the
    // design, on whatever control lies topmost there.
    void clickAt(double leftTwips, double topTwips);
    void clickCentreOf(const twips::Rect &rect);
    // Clicks the list at the place where `row` is drawn.
    void clickRow(int row);

    // Types into a box key by key, as a keyboard (or an input method committing
    // each syllable) would.
    static void typeInto(QLineEdit *box, const QString &text);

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
