#pragma once

#include "game/ScreenRole.h"
#include "geometry/ScreenGeometry.h"
#include "play/GameMode.h"
#include "toolkit/FormWindow.h"

class AudienceLink;
class BoardView;
class ClassControls;
class GamePlay;
class GameSession;
class Hotspots;
class KeyControl;
class OperatorMark;
class PictureBox;
class ProjectorSwitch;
class ScorePanel;
class SettingsStrip;
class TrackView;
class TypedNumberView;
class VersePanel;

// A game screen: the verse screen or the name screen, one design for both, showing
// one game session and driving it. The screen only builds its parts for its role
// and wires them to the session; each part follows what the session announces and
// asks it for what is clicked or typed.
class GameScreen : public FormWindow {
    Q_OBJECT
  public:
    GameScreen(GameSession &session, ScreenRole role, QWidget *parent = nullptr);
    ~GameScreen() override;

    GameMode mode() const;
    ScreenRole role() const { return m_role; }
    GameSession &session() { return m_session; }
    GamePlay &play();

    BoardView &board() { return *m_board; }
    TrackView &track() { return *m_track; }
    ScorePanel &scorePanel() { return *m_scorePanel; }
    VersePanel &versePanel() { return *m_versePanel; }
    Hotspots &hotspots() { return *m_hotspots; }
    SettingsStrip &settings() { return *m_settings; }
    ProjectorSwitch &projector() { return *m_projector; }
    ClassControls &classControls() { return *m_class; }
    TypedNumberView *typedNumber() const { return m_typedNumber; }
    // What the screen's parts lie on.
    PictureBox *surface() const { return m_surface; }
    const ScreenGeometry &screenGeometry() const { return m_geometry; }
    // On the operator's screen only (null on the audience's).
    OperatorMark *operatorMark() const { return m_operatorMark; }
    AudienceLink *audienceLink() const { return m_audienceLink; }
    // The audience window on the other screen (operator's screen only): whether
    // there is a screen for it, the window opened (or the one open; null without
    // a second screen), and the window while it is open.
    bool canOpenAudience() const;
    GameScreen *openAudience();
    void closeAudience();
    GameScreen *audience() const;

  signals:
    // A right-button press on question box `index` (operator's screen only).
    void editorRequested(int index);
    // END: the program ends (after asking, when teams have points).
    void endRequested();
    // 처음 화면으로 from the class menu (operator's screen only).
    void startScreenRequested();

  protected:
    void formResize() override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

  private:
    void buildParts();
    void linkAudience();
    void leaveOutOperatorControls();
    QWidget *stacked(StackedControl control) const;

    GameSession &m_session;
    ScreenRole m_role;
    const ScreenGeometry &m_geometry;
    PictureBox *m_surface = nullptr;
    Hotspots *m_hotspots = nullptr;
    SettingsStrip *m_settings = nullptr;
    BoardView *m_board = nullptr;
    TrackView *m_track = nullptr;
    ScorePanel *m_scorePanel = nullptr;
    VersePanel *m_versePanel = nullptr;
    TypedNumberView *m_typedNumber = nullptr;
    KeyControl *m_keys = nullptr;
    ProjectorSwitch *m_projector = nullptr;
    ClassControls *m_class = nullptr;
    OperatorMark *m_operatorMark = nullptr;
    AudienceLink *m_audienceLink = nullptr;
};
