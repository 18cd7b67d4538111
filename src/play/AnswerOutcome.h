#pragma once

// What became of an answer given for a tile: a right or a wrong one, or none taken
// (no game running, the pause after a wrong answer, a tile found already or past
// the board).
enum class AnswerOutcome { Right, Wrong, NotTaken };
