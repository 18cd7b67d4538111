#pragma once

// The two games share one screen design. Code that differs by game switches over
// the mode with no default, so that a new mode does not build until every such
// place handles it (ModeRules, and through it the screen's look in ScreenLook).
enum class GameMode { Verse, Name };
