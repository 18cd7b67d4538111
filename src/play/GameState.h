#pragma once

// The play state of a game screen.
enum class GameState {
    No,     // loaded, no question chosen yet
    Ready,  // a question laid out face up
    Ing,    // a game running
    Finish, // the board completed or the time run out
};
