/*
 * A function-local static, built on the first call and kept until the program exits.
 */
#include "data/QuizGlobals.h"

QuizGlobals &quizGlobals()
{
    static QuizGlobals globals;
    return globals;
}
