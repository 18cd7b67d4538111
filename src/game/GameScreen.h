#pragma once

#include "game/WrongMark.h"
#include "geometry/ScreenGeometry.h"
#include "play/GameMode.h"
#include "play/GamePlay.h"
#include "toolkit/ControlArray.h"
#include "toolkit/FormWindow.h"

#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>

class AudienceLink;
class ClassSwitch;
class ClickLabel;
class CueSink;
class FillScreenToggle;
class QMenu;
class QMessageBox;
class ScoreboardView;
class TeamBoard;
class TeamSetupDialog;
class KeyControl;
class PictureBox;
class PlayTimers;
class QComboBox;
class QLabel;
class QPushButton;
class RoundedFrame;
struct ModeRules;
struct QuizGlobals;

// The operator's screen keeps every control; the audience's shows the play to the
// room, without the operator's controls and marks.
enum class ScreenRole { Operator, Audience };

// A game screen: the verse screen or the name screen, one design for both. The
// window holds the controls, forwards what is clicked or typed to its play and
// shows what the play announces; every rule of the game lives in the play and in
// the mode's rules.
class GameScreen : public FormWindow {
    Q_OBJECT
  public:
    // A screen with a play of its own, driven by its own timers.
    GameScreen(GameMode mode, QuizGlobals &globals, CueSink &cues, QWidget *parent = nullptr);
    // A further screen of a play that lives elsewhere (and outlives the screen): it
    // shows and drives that play; the play's timers are its owner's.
    GameScreen(GamePlay &play, QuizGlobals &globals, QWidget *parent = nullptr);
    // A further screen of a play and its teams that live elsewhere.
    GameScreen(GamePlay &play, TeamBoard &teams, QuizGlobals &globals, ScreenRole role, QWidget *parent = nullptr);
    ~GameScreen() override;

    GameMode mode() const { return m_mode; }
    ScreenRole role() const { return m_role; }
    GamePlay &play() { return *m_play; }
    const GamePlay &play() const { return *m_play; }
    QuizGlobals &globals() { return m_globals; }
    TeamBoard &teams() { return *m_teams; }

    // A class playing together: the class switch opens a menu of teams, the
    // scoreboard and the audience window. The menu is new on every call.
    ClassSwitch *classSwitch() const { return m_classSwitch; }
    QMenu *classMenu();
    TeamSetupDialog *openTeamSetup();
    // Clearing the totals asks first.
    QMessageBox *askClearTotals();
    QLabel *teamTurn() const { return m_teamTurn; }
    ScoreboardView *scoreboard() const { return m_scoreboard; }
    // On the operator's screen while an audience window is open: the covered board
    // tile that matches the moving tile, for the operator's eyes only.
    RoundedFrame *operatorMark() const { return m_operatorMark; }

    // The audience window on the other screen (operator's screen only).
    bool canOpenAudience() const;
    GameScreen *openAudience();
    void closeAudience();
    GameScreen *audience() const;

    // Opens the maker's web site; the platform's default browser unless replaced.
    // A browser that cannot start is ignored.
    using UrlOpener = std::function<bool(const QUrl &)>;
    void setUrlOpener(UrlOpener opener) { m_openUrl = std::move(opener); }
    static QUrl makerAddress();

    // Timer ticks (the play's timers drive the play itself; these forward to it).
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();

    // Projector mode: the game fills the screen it is on, scaled to fit (F11 or the
    // small switch in the top right corner; Esc leaves it). The play goes on as it is.
    void toggleFillScreen();
    FillScreenToggle *fillScreenToggle() const { return m_fillToggle; }

    // The short shake of a tile answered wrongly: its timer and one step.
    QTimer *shakeTimer() { return &m_shakeTimer; }
    void shakeTick();

    // The controls, by their design names.
    ClickLabel *GBox(int index) const { return m_gbox(index); }
    PictureBox *R_cmd(int index) const { return m_rCmd(index); }
    ClickLabel *R_Label(int index) const { return m_rLabel(index); }
    RoundedFrame *R_Shape(int index) const { return m_rShape(index); }
    PictureBox *G_cmd(int index) const { return m_gCmd(index); }
    QLabel *G_Label(int index) const { return m_gLabel(index); }
    RoundedFrame *G_Shape(int index) const { return m_gShape(index); }
    PictureBox *Picture1() const { return m_picture1; }
    PictureBox *Picture2() const { return m_picture2; }
    PictureBox *Picture3() const { return m_picture3; }
    PictureBox *Picture4() const { return m_picture4; }
    ClickLabel *Command1() const { return m_command1; }
    ClickLabel *Command2() const { return m_command2; }
    QPushButton *Command3() const { return m_command3; }
    QPushButton *Command4() const { return m_command4; }
    QComboBox *Combo1() const { return m_combo1; }
    ClickLabel *Label() const { return m_label; }
    QLabel *Label1() const { return m_label1; }
    QLabel *Label2(int index) const { return m_label2(index); }
    int Label2Count() const { return m_label2.count(); }
    QLabel *Label3() const { return m_label3; }
    ClickLabel *Label4() const { return m_label4; }
    ClickLabel *Label7() const { return m_label7; }
    ClickLabel *Label8() const { return m_label8; }
    ClickLabel *Label9() const { return m_label9; }
    // The play's timers when the screen owns its play (null otherwise).
    QTimer *Timer1();
    QTimer *Timer2();
    QTimer *Timer3();

    // The tile number being typed, shown for the room, and the timer that drops it.
    QLabel *typedNumber() const { return m_typedNumber; }
    QTimer *typedNumberTimer();

  signals:
    // A right-button press on question box `index`.
    void editorRequested(int index);
    // The END hotspot: the program ends at once.
    void endRequested();

  protected:
    void formResize() override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

  private:
    GameScreen(GameMode mode, std::unique_ptr<GamePlay> ownPlay, GamePlay *sharedPlay, TeamBoard *sharedTeams,
               ScreenRole role, QuizGlobals &globals, QWidget *parent);
    void createClassControls();
    void leaveOutOperatorControls();
    void showTeams();
    void showOperatorMark();
    void createSurface();
    void createWindowLabels();
    void createBoardPanel();
    void createTrack();
    void createScorePanel();
    void createVersePanel();
    void createButtons();
    void stackControls();
    void createTimers();
    void createTypedNumber();
    void followPlay();
    void createFillScreenSwitch();
    QWidget *stacked(StackedControl control) const;

    void Form_Load();
    void Form_Resize();
    void GBox_Click(int index);
    void GBox_MouseDown(int index, Qt::MouseButton button);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Label4_Click();
    void Label7_Click();
    void Label8_Click();
    void Label9_Click();
    void Picture3_Click();
    void Label_Click();
    void R_Label_Click(int index);
    void G_cmd_Click(int index);
    void Combo1_Change();

    void escape();
    bool speedListHasFocus() const;
    // A click anywhere but in the speed list takes the text cursor out of it.
    void leaveSpeedList();

    // Shows what the play holds: captions, clock, moving tile, panels.
    void showPlay();
    // Lays the play's board out on the tiles and the answer lines.
    void showBoard();
    void showMovingTile();
    void showWrongMark();
    // A board tile where the board puts it, moved sideways by `offset` twips.
    void placeBoardTile(int index, double offset = 0);
    void styleBoardFrame(int index, bool wrong);
    // Name labels are as large as their text at the window's scale.
    void fitAnswerLines();

    GameMode m_mode;
    ScreenRole m_role;
    const ModeRules &m_rules;
    const ScreenGeometry &m_geometry;
    QuizGlobals &m_globals;
    std::unique_ptr<GamePlay> m_ownPlay;
    GamePlay *m_play;
    std::unique_ptr<PlayTimers> m_ownTimers;
    std::unique_ptr<TeamBoard> m_ownTeams;
    TeamBoard *m_teams;
    AudienceLink *m_audience = nullptr;
    UrlOpener m_openUrl;

    PictureBox *m_surface = nullptr;
    ControlArray<ClickLabel> m_gbox;
    ClickLabel *m_command1 = nullptr;
    ClickLabel *m_command2 = nullptr;
    ClickLabel *m_label4 = nullptr;
    ClickLabel *m_label7 = nullptr;
    ClickLabel *m_label9 = nullptr;
    FillScreenToggle *m_fillToggle = nullptr;
    QLabel *m_label1 = nullptr;
    QLabel *m_label3 = nullptr;
    QPushButton *m_command3 = nullptr;
    QPushButton *m_command4 = nullptr;
    QComboBox *m_combo1 = nullptr;

    PictureBox *m_picture1 = nullptr;
    QWidget *m_boardArea = nullptr; // Picture1 inside its border
    ControlArray<PictureBox> m_rCmd;
    ControlArray<RoundedFrame> m_rShape;
    ControlArray<ClickLabel> m_rLabel;

    PictureBox *m_picture2 = nullptr;
    QWidget *m_trackArea = nullptr; // Picture2 inside its border
    ControlArray<PictureBox> m_gCmd;
    ControlArray<QLabel> m_gLabel;
    ControlArray<RoundedFrame> m_gShape;

    PictureBox *m_picture3 = nullptr;
    ClickLabel *m_label = nullptr;
    PictureBox *m_picture4 = nullptr;
    ControlArray<QLabel> m_label2;
    ClickLabel *m_label8 = nullptr;

    QTimer m_shakeTimer;
    WrongMark m_wrongMark;
    QLabel *m_typedNumber = nullptr;
    KeyControl *m_keys = nullptr;
    int m_shownMovingTile = GamePlay::kNoTile;

    ClassSwitch *m_classSwitch = nullptr;
    QLabel *m_teamTurn = nullptr;
    ScoreboardView *m_scoreboard = nullptr;
    RoundedFrame *m_operatorMark = nullptr;
};
