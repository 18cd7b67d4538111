/*
 * Builds the rule set of each mode once and hands out references to it. modeRules keeps one static
 * ModeRules per mode, made on its first call by makeVerse or makeName. Each maker fills in the
 * look and its geometry, the track motion, the answer settings and a board builder that reads the
 * question from that mode's table in the globals.
 */
#include "play/ModeRules.h"

#include "data/QuizGlobals.h"
#include "geometry/ScreenLook.h"
#include "play/NameBoard.h"
#include "play/VerseBoard.h"

#include <QtGlobal>

namespace {

Board buildVerse(const QuizGlobals &globals, int question)
{
    // at() throws on a question number outside the verse table rather than reading past it.
    return verseBoard::build(globals.verseTable.at(static_cast<std::size_t>(question)));
}

Board buildName(const QuizGlobals &globals, int question)
{
    return nameBoard::build(globals.nameTable.at(static_cast<std::size_t>(question)));
}

TrackMotion motionFor(const ScreenGeometry &geometry, TrackMotion::Direction direction, std::array<double, 3> steps)
{
    TrackMotion motion;
    motion.direction = direction;
    motion.steps = steps;
    // The tile moves inside the track panel less its border on each side, so it stays within the
    // frame.
    motion.innerWidth = geometry.track.width - 2 * kPanelBorder;
    motion.innerHeight = geometry.track.height - 2 * kPanelBorder;
    return motion;
}

ModeRules makeVerse()
{
    ModeRules rules;
    rules.mode = GameMode::Verse;
    rules.look = &verseScreenLook();
    rules.geometry = rules.look->geometry;
    rules.motion = motionFor(*rules.geometry, TrackMotion::Direction::Leftward, {150, 200, 300});
    rules.answerRule = AnswerRule::OwnIndex;
    rules.timeOutAnswerWeight = 100;
    rules.answerLines = 7;
    rules.answerLinesFitText = false;
    rules.buildBoard = buildVerse;
    return rules;
}

ModeRules makeName()
{
    ModeRules rules;
    rules.mode = GameMode::Name;
    rules.look = &nameScreenLook();
    rules.geometry = rules.look->geometry;
    rules.motion = motionFor(*rules.geometry, TrackMotion::Direction::Downward, {30, 80, 150});
    rules.answerRule = AnswerRule::SameText;
    rules.timeOutAnswerWeight = 10;
    rules.answerLines = 12;
    rules.answerLinesFitText = true;
    rules.buildBoard = buildName;
    return rules;
}

} // namespace

const ModeRules &modeRules(GameMode mode)
{
    // Both statics are built on the first call, either mode's, and live to the end of the program,
    // so callers may keep the returned reference and the look pointer inside it.
    static const ModeRules verse = makeVerse();
    static const ModeRules name = makeName();
    switch (mode) {
    case GameMode::Verse:
        return verse;
    case GameMode::Name:
        return name;
    }
    // Reached only when `mode` holds a value outside the enum's named ones.
    Q_UNREACHABLE();
    return verse;
}
