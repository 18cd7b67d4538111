#pragma once

#include "toolkit/FormWindow.h"

#include <QString>

class QLineEdit;
class QuestionEditor;

// Drives a window as a person would: a press lands at a point of the window and
// reaches whatever control lies topmost there.
namespace editorDriving {

// A point in twips of the window's design.
void clickAt(FormWindow &window, double leftTwips, double topTwips, Qt::MouseButton button = Qt::LeftButton);
void clickCentreOf(FormWindow &window, const twips::Rect &rect, Qt::MouseButton button = Qt::LeftButton);
// Clicks the editor's list at the place where its row `row` (as shown) is drawn.
void clickRow(QuestionEditor &editor, int row);
// Types into a box key by key, as a keyboard (or an input method committing each
// syllable) would.
void typeInto(QLineEdit *box, const QString &text);

} // namespace editorDriving
