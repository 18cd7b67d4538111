#pragma once

// The operator's screen keeps every control; the audience's shows the play to the
// room, without the operator's controls and marks.
enum class ScreenRole { Operator, Audience };
