/*
 * Builds one game window for a session, as the operator's screen or the audience's, from one
 * design for both. The constructor takes the title from the mode's look and builds every part on a
 * single picture surface, in an order that fixes what lies above what. Only the operator's screen
 * then makes the audience link and the mark on its board, so the audience window, which that link
 * makes through this same constructor, has neither and then hides the operator's controls. Keys
 * are acted on only on the operator's screen, and closing that window closes the audience window
 * first.
 */
#include "game/GameScreen.h"

#include "assets/ProgramIcon.h"
#include "assets/ScreenPictures.h"
#include "game/AudienceLink.h"
#include "game/BoardView.h"
#include "game/ClassControls.h"
#include "game/ClassSwitch.h"
#include "game/FillScreenToggle.h"
#include "game/Hotspots.h"
#include "game/KeyControl.h"
#include "game/OperatorMark.h"
#include "game/ProjectorSwitch.h"
#include "game/ScorePanel.h"
#include "game/SettingsStrip.h"
#include "game/StackingOrder.h"
#include "game/TrackView.h"
#include "game/TypedNumberView.h"
#include "game/VersePanel.h"
#include "geometry/ScreenLook.h"
#include "play/GameSession.h"
#include "play/ModeRules.h"
#include "toolkit/ClickLabel.h"
#include "toolkit/PictureBox.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>

GameScreen::GameScreen(GameSession &session, ScreenRole role, QWidget *parent)
    : FormWindow(Frame::FixedWithClose, 15360, 11520, parent), m_session(session), m_role(role),
      m_geometry(*session.play().rules().geometry)
{
    const ScreenLook &look = *session.play().rules().look;
    setWindowTitle(look.title.toString());
    // Both games carry the program's icon, in the title bar and on the taskbar.
    setWindowIcon(programIcon());
    // Must come before linkAudience, which reads the board's area, and before the class controls
    // and the speed-list wiring, which need the settings strip.
    buildParts();
    if (m_role == ScreenRole::Operator)
        linkAudience();
    // On the audience screen the link is still null here, because linkAudience ran only for the
    // operator.
    m_class = new ClassControls(*this, m_surface, layout(), m_geometry, m_session.teams(), m_audienceLink);
    connect(m_class, &ClassControls::startScreenRequested, this, &GameScreen::startScreenRequested);
    // Whatever is clicked on the screen, the text cursor leaves the speed list.
    for (ClickLabel *label : findChildren<ClickLabel *>())
        connect(label, &ClickLabel::mousePressed, m_settings, &SettingsStrip::leaveSpeedList);
    // Only the labels and boxes that exist at this point are wired, the surface among them;
    // anything made later does not pull the cursor out of the list.
    for (PictureBox *box : findChildren<PictureBox *>())
        connect(box, &PictureBox::mousePressed, m_settings, &SettingsStrip::leaveSpeedList);
    // Runs last because it hides the class switch, which exists only once the class controls are
    // made.
    if (m_role == ScreenRole::Audience)
        leaveOutOperatorControls();
}

GameScreen::~GameScreen()
{
    // An audience window shows this screen's game: it goes first.
    delete m_audienceLink;
    // From here on, the members that test the link (closeAudience, audience, openAudience) find
    // none.
    m_audienceLink = nullptr;
    // The list outlives the parts of the window; it may reach the game no more.
    disconnect(m_settings->speedList(), nullptr, m_settings, nullptr);
}

GameMode GameScreen::mode() const
{
    return m_session.mode();
}

GamePlay &GameScreen::play()
{
    return m_session.play();
}

void GameScreen::buildParts()
{
    // One surface covers the whole client area; every part below is a child of it.
    m_surface = new PictureBox(stage());
    layout().place(m_surface, {0, 0, m_geometry.clientWidth, m_geometry.clientHeight});
    // The audience window draws the room's picture for its mode, and the operator's window draws
    // the screen picture.
    const bool room = m_role == ScreenRole::Audience;
    switch (mode()) {
    case GameMode::Verse:
        m_surface->setPicture(room ? pictures::paintVerseAudiencePicture : pictures::paintVerseScreenPicture);
        break;
    case GameMode::Name:
        m_surface->setPicture(room ? pictures::paintNameAudiencePicture : pictures::paintNameScreenPicture);
        break;
    }
    // Labels lie on their container's surface, below every box, button and list:
    // they are made first.
    m_hotspots = new Hotspots(m_surface, layout(), m_geometry, m_session, m_role == ScreenRole::Operator, this);
    // The strip's labels are made before the maker link, so the link is laid below them.
    m_settings = new SettingsStrip(m_surface, layout(), m_geometry, m_session, this);
    m_hotspots->addMakerLink(m_surface, layout(), m_geometry);
    m_board = new BoardView(m_surface, layout(), m_geometry, m_session.play(), this);
    m_track = new TrackView(m_surface, layout(), m_geometry, m_session.play(), this);
    m_scorePanel = new ScorePanel(m_surface, layout(), m_geometry, m_session, this);
    m_versePanel = new VersePanel(m_surface, layout(), m_geometry, m_session, this);
    // The strip's boxes and lists come after both panels, so each is stacked above the labels made
    // so far.
    m_settings->addControls(m_surface, layout(), m_geometry);
    // The geometry names the order, and stacked maps each name to the widget made above.
    stackControls(m_geometry, [this](StackedControl control) { return stacked(control); });
    // Made after the stacking, so it takes no part in the order that stackControls sets.
    m_typedNumber = new TypedNumberView(m_surface, layout(), m_geometry, m_session);
    m_keys = new KeyControl(m_session, m_settings->speedList(), this);
    m_projector = new ProjectorSwitch(*this, m_surface, m_geometry, m_session, m_role);

    // A click on a board tile answers with that tile through the session, with no state of its own
    // here.
    connect(m_board, &BoardView::tileClicked, &m_session, &GameSession::answer);
    connect(m_hotspots, &Hotspots::editorRequested, this, &GameScreen::editorRequested);
    connect(m_hotspots, &Hotspots::endRequested, this, &GameScreen::endRequested);
}

void GameScreen::linkAudience()
{
    // The factory gives the audience window no parent; it shares this screen's session, so both
    // windows show the same game.
    m_audienceLink = new AudienceLink(*this, [this] { return new GameScreen(m_session, ScreenRole::Audience); });
    m_operatorMark = new OperatorMark(m_board->area(), layout(), m_session.play(), this);
    connect(m_audienceLink, &AudienceLink::openChanged, m_operatorMark, &OperatorMark::setAudienceOpen);
}

QWidget *GameScreen::stacked(StackedControl control) const
{
    switch (control) {
    case StackedControl::SpeedList:
        return m_settings->speedList();
    case StackedControl::Board:
        return m_board->panel();
    case StackedControl::Track:
        return m_track->panel();
    case StackedControl::ScorePanel:
        return m_scorePanel->panel();
    case StackedControl::VersePanel:
        return m_versePanel->panel();
    case StackedControl::Longer:
        return m_settings->longer();
    case StackedControl::Shorter:
        return m_settings->shorter();
    }
    // Reached only for a value outside the enumeration.
    return nullptr;
}

void GameScreen::leaveOutOperatorControls()
{
    // The room sees the play, not the operator's switches and settings.
    for (QWidget *control : std::initializer_list<QWidget *>{
             m_settings->longer(), m_settings->shorter(), m_settings->speedList(), m_settings->speedCaption(),
             m_projector->toggle(), m_class->classSwitch(), m_hotspots->end()})
        control->hide();
}

bool GameScreen::canOpenAudience() const
{
    // False on the audience screen, and on the operator's when no other screen is found.
    return m_audienceLink && m_audienceLink->otherScreen();
}

GameScreen *GameScreen::openAudience()
{
    // Null when there is no link, or when what the link opens is not a game screen.
    return m_audienceLink ? qobject_cast<GameScreen *>(m_audienceLink->open()) : nullptr;
}

void GameScreen::closeAudience()
{
    if (m_audienceLink)
        m_audienceLink->close();
}

GameScreen *GameScreen::audience() const
{
    return m_audienceLink ? qobject_cast<GameScreen *>(m_audienceLink->audience()) : nullptr;
}

void GameScreen::formResize()
{
    // Both panels are centred in the window.
    m_scorePanel->centre(clientWidthTwips(), clientHeightTwips());
    // Both panels use the same client size, read again on every resize.
    m_versePanel->centre(clientWidthTwips(), clientHeightTwips());
}

void GameScreen::keyPressEvent(QKeyEvent *event)
{
    // The keyboard is the operator's.
    if (m_role == ScreenRole::Operator && m_keys->press(event))
        event->accept();
    else
        FormWindow::keyPressEvent(event);
}

void GameScreen::closeEvent(QCloseEvent *event)
{
    // Closing the operator's window ends the program: the audience window goes too.
    closeAudience();
    // The audience window is closed before the base class handles this close.
    FormWindow::closeEvent(event);
}
