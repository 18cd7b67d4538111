#pragma once

// The two games share one screen design.
enum class GameMode { Verse, Name };
