#pragma once

#include "data/record/RecordTypes.h"

class GameSession;

// What the record keeps of the game `session` is about to play: which game, its
// question (the verse's reference and words, or the names) and the teams. The class,
// the day, the time and the way of play are the caller's to fill in.
GameStart recordedGameStart(const GameSession &session);
