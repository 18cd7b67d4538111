#pragma once

#include "game/GameMode.h"
#include "toolkit/FormWindow.h"

class CueSink;
struct QuizGlobals;

// A game screen: the verse screen or the name screen, one design for both.
class GameScreen : public FormWindow {
    Q_OBJECT
public:
    GameScreen(GameMode mode, QuizGlobals &globals, CueSink &cues, QWidget *parent = nullptr);

    GameMode mode() const { return m_mode; }

signals:
    // A right-button press on question box `index`.
    void editorRequested(int index);
    // The END hotspot: the program ends at once.
    void endRequested();

private:
    GameMode m_mode;
    QuizGlobals &m_globals;
    CueSink &m_cues;
};
