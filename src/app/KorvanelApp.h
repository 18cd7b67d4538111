#pragma once

#include "app/Classroom.h"
#include "play/GameMode.h"
#include "services/CuePlayer.h"
#include "toolkit/WindowSlot.h"

#include <QObject>

class GameScreen;
class QuestionEditor;
class StartScreen;

// Owns the program's windows: each exists at most once and is created on first use.
class KorvanelApp : public QObject {
    Q_OBJECT
  public:
    explicit KorvanelApp(QObject *parent = nullptr);
    // Seam: what makes the cue output when the first game screen opens.
    explicit KorvanelApp(CuePlayer::OutputFactory cueOutput, QObject *parent = nullptr);
    // Seams: the cue output and the class's phones, both made when the first game screen opens.
    KorvanelApp(CuePlayer::OutputFactory cueOutput, ClassPhones::Factory phones, QObject *parent = nullptr);

    // The phones as the running program has them: their library beside the executable.
    static std::unique_ptr<ClassPhones> platformPhones();
    // The phones from their library in `folder` (a program started from elsewhere).
    static ClassPhones::Factory phonesFrom(const QString &folder);

    // Creates the start screen (which loads the sets) and shows it. The fonts are
    // set up with the first game screen, the first window that writes.
    StartScreen &start();
    // From the first game screen on, Qt's own windows (message boxes, the file
    // dialog) write in the Korean system face, as the program has them.
    void giveQtWindowsTheSystemFace() { m_systemFaceForQtWindows = true; }

    WindowSlot<StartScreen> &startScreen() { return m_start; }
    WindowSlot<GameScreen> &verseScreen() { return m_verse; }
    WindowSlot<GameScreen> &nameScreen() { return m_name; }
    WindowSlot<QuestionEditor> &editor() { return m_editor; }
    // The teacher's class book: made, and the record file opened, when first asked
    // for; none in a build without phones.
    QWidget *openClassBook();
    CuePlayer &cues() { return m_cues; }
    Classroom &classroom() { return m_class; }

  private:
    void chooseGame(WindowSlot<GameScreen> &screen);
    void openEditor(GameScreen *from, int index);
    // 처음 화면으로: the game screen goes (the audience window with it) and the start
    // screen comes back, so the other game can be chosen without a restart.
    void backToStart(GameScreen *screen);
    GameScreen *makeScreen(GameMode mode);
    // The game font registered and the faces resolved, once, before anything writes.
    void prepareFonts();

    CuePlayer m_cues;
    // Declared before the screens' slots, so it goes after every screen.
    Classroom m_class;
    WindowSlot<StartScreen> m_start;
    WindowSlot<GameScreen> m_verse;
    WindowSlot<GameScreen> m_name;
    WindowSlot<QuestionEditor> m_editor;
    GameScreen *m_editorOwner = nullptr;
    int m_editIndex = 0;
    bool m_soundKept = false;
    bool m_systemFaceForQtWindows = false;
    bool m_fontsReady = false;
};
