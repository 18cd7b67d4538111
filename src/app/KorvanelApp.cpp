#include "app/KorvanelApp.h"

#include "app/PlatformClassPhones.h"
#include "app/StartScreen.h"
#include "data/QuestionFileNames.h"
#include "data/QuizGlobals.h"
#include "data/SettingsFile.h"
#include "editor/QuestionEditor.h"
#include "game/ClassControls.h"
#include "game/GameScreen.h"
#include "game/TeamsKeeper.h"
#include "game/WordTimeKeeper.h"
#include "play/GameSession.h"
#include "services/GameFont.h"
#include "services/PlatformCueOutput.h"
#include "services/QuestionFolder.h"
#include "services/SoundKeeper.h"

#include <QCoreApplication>
#include <QMenu>

KorvanelApp::KorvanelApp(QObject *parent) : KorvanelApp(CuePlayer::OutputFactory(makePlatformCueOutput), parent) {}

KorvanelApp::KorvanelApp(CuePlayer::OutputFactory cueOutput, QObject *parent)
    : KorvanelApp(std::move(cueOutput), platformPhones, parent)
{
}

KorvanelApp::KorvanelApp(CuePlayer::OutputFactory cueOutput, ClassPhones::Factory phones, QObject *parent)
    : QObject(parent), m_cues(std::move(cueOutput)), m_class(std::move(phones)),
      m_start([] { return new StartScreen; }), m_verse([this] { return makeScreen(GameMode::Verse); }),
      m_name([this] { return makeScreen(GameMode::Name); }),
      m_editor([this] { return new QuestionEditor(quizGlobals(), m_editIndex, m_editorOwner); })
{
}

std::unique_ptr<ClassPhones> KorvanelApp::platformPhones()
{
    // The phones keep their address among the operator's other settings.
    return makePlatformClassPhones(QuestionFolder::file(QString::fromLatin1(kSettingsFileName)));
}

ClassPhones::Factory KorvanelApp::phonesFrom(const QString &folder)
{
    return [folder] {
        return loadClassPhonesModule(folder, QuestionFolder::file(QString::fromLatin1(kSettingsFileName)));
    };
}

StartScreen &KorvanelApp::start()
{
    StartScreen &screen = m_start.get();
    connect(&screen, &StartScreen::verseGameChosen, this, [this] { chooseGame(m_verse); });
    connect(&screen, &StartScreen::nameGameChosen, this, [this] { chooseGame(m_name); });
    connect(&screen, &StartScreen::classBookChosen, this, [this] { openClassBook(); });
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

QWidget *KorvanelApp::openClassBook()
{
    // The class book writes Korean names: the game's faces come first.
    prepareFonts();
    return m_class.openClassBook();
}

void KorvanelApp::prepareFonts()
{
    if (m_fontsReady)
        return;
    m_fontsReady = true;
    // The start screen is one picture: nothing writes before the first game screen,
    // so the start brings up no font database.
    gameFont::loadGameFont();
    if (m_systemFaceForQtWindows)
        gameFont::useSystemFaceForQtWindows();
}

GameScreen *KorvanelApp::makeScreen(GameMode mode)
{
    prepareFonts();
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
    // So does how long each word stays when every child answers on their own.
    new WordTimeKeeper(session->play(), QuestionFolder::file(QString::fromLatin1(kSettingsFileName)), session);
    auto *screen = new GameScreen(*session, ScreenRole::Operator);
    screen->classControls().setCues(&m_cues);
    m_class.take(*screen);
    connect(screen, &QObject::destroyed, session, &QObject::deleteLater);
    if (m_class.phones())
        screen->classControls().addMenuItems(
            [this](QMenu &menu) { menu.addAction(QStringLiteral("반 관리…"), this, [this] { openClassBook(); }); });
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
