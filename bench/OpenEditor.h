#pragma once

#include "editor/QuestionEditor.h"

#include <memory>

struct QuizGlobals;

// Builds and shows the question editor on question 0 and returns once its list has
// painted.
std::unique_ptr<QuestionEditor> openEditor(QuizGlobals &globals);
