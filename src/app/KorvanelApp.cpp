#include "app/KorvanelApp.h"

#include "app/StartScreen.h"
#include "data/QuizGlobals.h"
#include "data/SettingsFile.h"
#include "editor/QuestionEditor.h"
#include "game/ClassControls.h"
#include "game/GameScreen.h"
#include "game/TeamsKeeper.h"
#include "play/GameSession.h"
#include "services/PlatformCueOutput.h"
#include "services/QuestionFolder.h"
#include "services/SoundKeeper.h"

#include <QCoreApplication>

KorvanelApp::KorvanelApp(QObject *parent) : KorvanelApp(CuePlayer::OutputFactory(makePlatformCueOutput), parent) {}

KorvanelApp::KorvanelApp(CuePlayer::OutputFactory cueOutput, QObject *parent)
    : QObject(parent), m_cues(std::move(cueOutput)), m_start([] { return new StartScreen; }),
      m_verse([this] { return makeScreen(GameMode::Verse); }), m_name([this] { return makeScreen(GameMode::Name); }),
      m_editor([this] { return new QuestionEditor(quizGlobals(), m_editIndex, m_editorOwner); })
{
}

StartScreen &KorvanelApp::start()
{
    StartScreen &screen = m_start.get();
    connect(&screen, &StartScreen::verseGameChosen, this, [this] { chooseGame(m_verse); });
    connect(&screen, &StartScreen::nameGameChosen, this, [this] { chooseGame(m_name); });
    screen.showForm();
    return screen;
}

void KorvanelApp::chooseGame(WindowSlot<GameScreen> &screen)
{
    // The game screen is shown before the start screen closes, so the program is
    // never without a window.
    screen.get().showForm();
    if (StartScreen *startScreen = m_start.ifExists())
        startScreen->close();
}

GameScreen *KorvanelApp::makeScreen(GameMode mode)
{
    // The sound backend comes up with the game screen, never before the start
    // screen is up, and early enough for the first cue of a game.
    m_cues.bringUp();
    // One game per screen: the session lives as long as the screen that shows it.
    auto *session = new GameSession(mode, quizGlobals(), m_cues);
    // Whether the cues sound carries over from the last run.
    if (!m_soundKept) {
        new SoundKeeper(m_cues, QuestionFolder::file(QString::fromLatin1(kSettingsFileName)), this);
        m_soundKept = true;
    }
    // A class's teams and totals carry over from the last run; within a run the
    // class itself goes on from the last game screen, of either game.
    new TeamsKeeper(session->teams(), QuestionFolder::file(QString::fromLatin1(kTeamsFileName)), session);
    auto *screen = new GameScreen(*session, ScreenRole::Operator);
    screen->classControls().setCues(&m_cues);
    m_class.take(*screen);
    connect(screen, &QObject::destroyed, session, &QObject::deleteLater);
    connect(screen, &GameScreen::editorRequested, this, [this, screen](int index) { openEditor(screen, index); });
    connect(screen, &GameScreen::endRequested, this, [] { QCoreApplication::exit(0); });
    connect(screen, &GameScreen::startScreenRequested, this, [this, screen] { backToStart(screen); });
    return screen;
}

void KorvanelApp::backToStart(GameScreen *screen)
{
    m_class.release(*screen);
    // The start screen shows before the game screen goes, so the program is never
    // without a window.
    start();
    screen->session().end();
    screen->close();
    screen->deleteLater();
}

void KorvanelApp::openEditor(GameScreen *from, int index)
{
    // The screen that opened the editor is disabled while it is open, so no other
    // question box can be handed to it meanwhile.
    if (m_editor.exists())
        return;
    m_editIndex = index;
    m_editorOwner = from;
    m_editor.get().showForm();
}
