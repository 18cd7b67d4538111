#pragma once

#include <QString>

// When a click on board tile `clicked` answers the moving tile `moving` rightly.
enum class AnswerRule {
    OwnIndex, // only the moving tile's own board tile (the verse screen)
    SameText, // any board tile with the moving tile's text (the name screen)
};

bool isRightAnswer(AnswerRule rule, int clicked, int moving, const QString &clickedText, const QString &movingText);
