#include "game/GameScreen.h"

#include "assets/ProgramIcon.h"

GameScreen::GameScreen(GameMode mode, QuizGlobals &globals, CueSink &cues, QWidget *parent)
    : FormWindow(Frame::FixedWithClose, 15360, 11520, parent), m_mode(mode), m_globals(globals), m_cues(cues)
{
    setWindowTitle(mode == GameMode::Verse ? QStringLiteral("Korvanel - 성경구절") : QStringLiteral("Korvanel - 인명지명"));
    if (mode == GameMode::Verse)
        setWindowIcon(programIcon());
}
