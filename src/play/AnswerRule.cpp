/*
 * OwnIndex compares only tile indices; any other rule compares the two texts, so a duplicate word
 * elsewhere on the board also counts as right.
 */
#include "play/AnswerRule.h"

bool isRightAnswer(AnswerRule rule, int clicked, int moving, const QString &clickedText, const QString &movingText)
{
    if (rule == AnswerRule::OwnIndex)
        return clicked == moving;
    return clickedText == movingText; // character by character, case significant
}
