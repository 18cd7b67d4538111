#pragma once

#include <vector>

// A game played by every team at once, shared between the teams in proportion to
// the right answers their players gave: a team with none gets 0, and the shares
// always add up to the score. Whole points go by largest remainder (ties to the
// earlier team); a negative score is shared as its size and each share negated.
// With no right answers at all every team gets 0.
std::vector<int> shareScore(int score, const std::vector<int> &rightAnswers);
