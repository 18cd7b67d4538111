/*
 * Builds what the record keeps of the session's coming game: the mode picks the game kind, the
 * current question picks the verse's reference and text or the names entry, and the team names are
 * added only while teams are on.
 */
#include "play/phone/RecordedGameStart.h"

#include "data/QuizGlobals.h"
#include "play/GameSession.h"
#include "play/ModeRules.h"
#include "play/TeamBoard.h"
#include "play/VerseBoard.h"

GameStart recordedGameStart(const GameSession &session)
{
    GameStart start;
    const int question = session.play().question();
    const QuizGlobals &globals = session.play().globals();
    // A question index outside the tables leaves reference and text empty, and the tables are
    // never read with it.
    const bool known = question >= 0 && question < kQuestionCount;
    switch (session.mode()) {
    case GameMode::Verse:
        start.game = RecordedGame::Verse;
        if (known) {
            const VerseEntry &verse = globals.verseTable.at(static_cast<std::size_t>(question));
            start.reference = verseBoard::verseReference(verse);
            start.text = verse.verseText;
        }
        break;
    case GameMode::Name:
        start.game = RecordedGame::Names;
        if (known)
            start.text = globals.nameTable.at(static_cast<std::size_t>(question));
        break;
    }
    // With teams off the start's team list stays as the GameStart default.
    if (session.teams().on())
        start.teams = session.teams().teams().names();
    return start;
}
