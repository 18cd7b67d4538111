#include "game/GameScreen.h"

#include "assets/HandCursor.h"
#include "assets/ProgramIcon.h"
#include "assets/ScreenPictures.h"
#include "data/QuizGlobals.h"
#include "game/AudienceLink.h"
#include "game/ClassSwitch.h"
#include "game/FillScreenToggle.h"
#include "game/KeyControl.h"
#include "game/ScoreboardView.h"
#include "game/SpeedList.h"
#include "game/TeamBoard.h"
#include "game/TeamSetupDialog.h"
#include "game/TeamTotalsDialog.h"
#include "game/TurnCaption.h"
#include "geometry/ScreenGeometry.h"
#include "play/ModeRules.h"
#include "play/PlayTimers.h"
#include "play/TileLaying.h"
#include "services/GameFont.h"
#include "toolkit/ClickLabel.h"
#include "toolkit/PictureBox.h"
#include "toolkit/RoundedFrame.h"

#include <QApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>

namespace {

const QColor kBoardPanelColour(252, 246, 212);
const QColor kDesignTileColour(232, 248, 183);
const QColor kTrackColour(253, 234, 140);
const QColor kPanelEdgeColour(240, 240, 240);
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 128, 0);
const QColor kPurple(128, 0, 128);
const QColor kMakerGreen(0, 64, 0);

constexpr double kClockPoints = 36;
constexpr double kSpeedCaptionPoints = 15.75;
constexpr double kSpeedListPoints = 14.25;
constexpr double kMakerPoints = 9;
constexpr double kArrowPoints = 7;
constexpr double kBoardCaptionDesignPoints = 36;
constexpr double kLastBoardCaptionDesignPoints = 27.75;
constexpr double kMovingCaptionPoints = 24;
constexpr double kScorePoints = 72;
constexpr double kAnswerLinePoints = 21.75;
constexpr double kTypedNumberPoints = 32;
constexpr double kTeamTurnPoints = 30;
// The operator's mark: thick and orange, unlike any frame of the design.
const QColor kOperatorMarkColour(255, 120, 0);
constexpr int kOperatorMarkPixels = 4;
constexpr twips::Rect kEmptyNameLabel{0, 0, 165, 435};

const QString kMakerNotice = QStringLiteral("Korvanel 성경퀴즈 · Copyright © Korvanel 만든이. All rights reserved.");

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

void setTextIfChanged(QLabel *label, const QString &text)
{
    if (label->text() != text)
        label->setText(text);
}

} // namespace

GameScreen::GameScreen(GameMode mode, QuizGlobals &globals, CueSink &cues, QWidget *parent)
    : GameScreen(mode, std::make_unique<GamePlay>(modeRules(mode), globals, cues), nullptr, nullptr,
                 ScreenRole::Operator, globals, parent)
{
}

GameScreen::GameScreen(GamePlay &play, QuizGlobals &globals, QWidget *parent)
    : GameScreen(play.rules().mode, nullptr, &play, nullptr, ScreenRole::Operator, globals, parent)
{
}

GameScreen::GameScreen(GamePlay &play, TeamBoard &teams, QuizGlobals &globals, ScreenRole role, QWidget *parent)
    : GameScreen(play.rules().mode, nullptr, &play, &teams, role, globals, parent)
{
}

GameScreen::GameScreen(GameMode mode, std::unique_ptr<GamePlay> ownPlay, GamePlay *sharedPlay, TeamBoard *sharedTeams,
                       ScreenRole role, QuizGlobals &globals, QWidget *parent)
    : FormWindow(Frame::FixedWithClose, 15360, 11520, parent), m_mode(mode), m_role(role), m_rules(modeRules(mode)),
      m_geometry(*m_rules.geometry), m_globals(globals), m_ownPlay(std::move(ownPlay)),
      m_play(m_ownPlay ? m_ownPlay.get() : sharedPlay),
      m_ownTimers(m_ownPlay ? std::make_unique<PlayTimers>(*m_ownPlay) : nullptr),
      m_ownTeams(sharedTeams ? nullptr : std::make_unique<TeamBoard>(*m_play)),
      m_teams(sharedTeams ? sharedTeams : m_ownTeams.get()),
      m_openUrl([](const QUrl &url) { return QDesktopServices::openUrl(url); })
{
    setWindowTitle(mode == GameMode::Verse ? QStringLiteral("Korvanel - 성경구절")
                                           : QStringLiteral("Korvanel - 인명지명"));
    if (mode == GameMode::Verse)
        setWindowIcon(programIcon());
    createSurface();
    // Labels lie on their container's surface, below every box, button and list.
    createWindowLabels();
    createBoardPanel();
    createTrack();
    createScorePanel();
    createVersePanel();
    createButtons();
    stackControls();
    createTimers();
    createTypedNumber();
    createFillScreenSwitch();
    createClassControls();
    followPlay();
    if (m_role == ScreenRole::Audience)
        leaveOutOperatorControls();
    Form_Load();
}

GameScreen::~GameScreen()
{
    // An audience window shows this screen's play and teams: it goes first.
    delete m_audience;
    m_audience = nullptr;
    // The controls outlive this part of the window; none may reach the play any more.
    disconnect(m_combo1, nullptr, this, nullptr);
}

QTimer *GameScreen::Timer1()
{
    return m_ownTimers ? &m_ownTimers->clock() : nullptr;
}

QTimer *GameScreen::Timer2()
{
    return m_ownTimers ? &m_ownTimers->track() : nullptr;
}

QTimer *GameScreen::Timer3()
{
    return m_ownTimers ? &m_ownTimers->feedback() : nullptr;
}

QUrl GameScreen::makerAddress()
{
    return QUrl(QStringLiteral("https://korvanel.github.io/"));
}

void GameScreen::createSurface()
{
    m_surface = new PictureBox(stage());
    layout().place(m_surface, {0, 0, m_geometry.clientWidth, m_geometry.clientHeight});
    m_surface->setPicture(m_mode == GameMode::Verse ? pictures::paintVerseScreenPicture
                                                    : pictures::paintNameScreenPicture);
}

void GameScreen::createWindowLabels()
{
    const QCursor hand = handCursor();
    for (int i = 0; i < 10; ++i) {
        auto *box = new ClickLabel(m_surface, i);
        layout().place(box, m_geometry.questionBoxes[static_cast<std::size_t>(i)]);
        box->setCursor(hand);
        connect(box, &ClickLabel::clicked, this, [this](int index) { GBox_Click(index); });
        connect(box, &ClickLabel::mousePressed, this,
                [this](int index, Qt::MouseButton button) { GBox_MouseDown(index, button); });
        m_gbox.add(box);
    }
    const auto hotspot = [&](const twips::Rect &rect, void (GameScreen::*handler)()) {
        auto *label = new ClickLabel(m_surface);
        layout().place(label, rect);
        label->setCursor(hand);
        connect(label, &ClickLabel::clicked, this, handler);
        return label;
    };
    m_command1 = hotspot(m_geometry.start, &GameScreen::Command1_Click);
    m_command2 = hotspot(m_geometry.end, &GameScreen::Command2_Click);
    m_label4 = hotspot(m_geometry.showVerse, &GameScreen::Label4_Click);
    m_label7 = hotspot(m_geometry.showScore, &GameScreen::Label7_Click);

    m_label1 = new QLabel(m_surface);
    layout().place(m_label1, m_geometry.clock);
    layout().setFont(m_label1, gameFont::kSystemFace, kClockPoints);
    // Centred both ways, so the large digits sit inside the drawn clock box.
    m_label1->setAlignment(Qt::AlignCenter);
    setTextColour(m_label1, kBlue);

    m_label3 = new QLabel(m_mode == GameMode::Verse ? QStringLiteral("이동속도") : QStringLiteral("속도"), m_surface);
    layout().place(m_label3, m_geometry.speedCaption);
    layout().setFont(m_label3, gameFont::kSystemFace, kSpeedCaptionPoints, true);
    m_label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    m_label9 = hotspot(m_geometry.maker, &GameScreen::Label9_Click);
    m_label9->setText(kMakerNotice);
    layout().setFont(m_label9, gameFont::kSystemFace, kMakerPoints);
    m_label9->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setTextColour(m_label9, kMakerGreen);
}

void GameScreen::createBoardPanel()
{
    m_picture1 = new PictureBox(m_surface);
    m_picture1->setBackground(kBoardPanelColour);
    m_picture1->setSingleBorder(true);
    layout().place(m_picture1, m_geometry.board);
    m_boardArea = new QWidget(m_picture1);
    layout().place(m_boardArea, {kPanelBorder, kPanelBorder, m_geometry.board.width - 2 * kPanelBorder,
                                 m_geometry.board.height - 2 * kPanelBorder});
    const QCursor hand = handCursor();
    for (int i = 0; i < GamePlay::kTileSlots; ++i) {
        auto *tile = new PictureBox(m_boardArea, i);
        tile->setBackground(kDesignTileColour);
        layout().place(tile, tileGeometry::boardTileDesign);
        auto *frame = new RoundedFrame(tile);
        layout().place(frame, tileGeometry::boardFrameDesign);
        auto *caption = new ClickLabel(tile, i);
        layout().place(caption, tileGeometry::boardCaptionDesign);
        layout().setFont(caption, gameFont::kGameFace,
                         i == GamePlay::kTileSlots - 1 ? kLastBoardCaptionDesignPoints : kBoardCaptionDesignPoints);
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        setTextColour(caption, kBlue);
        caption->setCursor(hand);
        connect(caption, &ClickLabel::clicked, this, [this](int index) { R_Label_Click(index); });
        tile->hide();
        m_rCmd.add(tile);
        m_rShape.add(frame);
        m_rLabel.add(caption);
    }
}

void GameScreen::createTrack()
{
    m_picture2 = new PictureBox(m_surface);
    m_picture2->setBackground(kTrackColour);
    m_picture2->setSingleBorder(true);
    layout().place(m_picture2, m_geometry.track);
    m_trackArea = new QWidget(m_picture2);
    layout().place(m_trackArea, {kPanelBorder, kPanelBorder, m_geometry.track.width - 2 * kPanelBorder,
                                 m_geometry.track.height - 2 * kPanelBorder});
    for (int i = 0; i < GamePlay::kTileSlots; ++i) {
        auto *tile = new PictureBox(m_trackArea, i);
        tile->setBackground(Qt::white);
        layout().place(tile, {0, 0, 720, m_play->movingTileHeight(i)});
        auto *caption = new QLabel(tile);
        layout().place(caption, tileGeometry::movingCaptionDesign);
        layout().setFont(caption, gameFont::kGameFace, kMovingCaptionPoints);
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        auto *frame = new RoundedFrame(tile);
        layout().place(frame, i == 14 ? tileGeometry::movingFrameDesign14 : tileGeometry::movingFrameDesign);
        frame->setRounded(true);
        connect(tile, &PictureBox::clicked, this, [this](int index) { G_cmd_Click(index); });
        tile->hide();
        m_gCmd.add(tile);
        m_gLabel.add(caption);
        m_gShape.add(frame);
    }
}

void GameScreen::createScorePanel()
{
    const QCursor hand = handCursor();
    m_picture3 = new PictureBox(m_surface);
    m_picture3->setBackground(kPanelEdgeColour);
    m_picture3->setPicture(pictures::paintScorePicture);
    m_picture3->setCursor(hand);
    layout().place(m_picture3, {0, 0, m_geometry.scorePanelWidth, m_geometry.scorePanelHeight});
    connect(m_picture3, &PictureBox::clicked, this, &GameScreen::Picture3_Click);
    m_label = new ClickLabel(m_picture3);
    layout().place(m_label, m_geometry.scoreLabel);
    layout().setFont(m_label, gameFont::kGameFace, kScorePoints);
    // Centred in height so that the large digits stay inside their bubble.
    m_label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextColour(m_label, Qt::white);
    m_label->setCursor(hand);
    connect(m_label, &ClickLabel::clicked, this, &GameScreen::Label_Click);
    m_picture3->hide();
}

void GameScreen::createVersePanel()
{
    m_picture4 = new PictureBox(m_surface);
    m_picture4->setBackground(kPanelEdgeColour);
    m_picture4->setPicture(pictures::paintPanelPicture);
    layout().place(m_picture4, {0, 0, m_geometry.versePanelWidth, m_geometry.versePanelHeight});
    const auto createCover = [this] {
        m_label8 = new ClickLabel(m_picture4);
        layout().place(m_label8, m_geometry.versePanelCover);
        m_label8->setCursor(handCursor());
        connect(m_label8, &ClickLabel::clicked, this, &GameScreen::Label8_Click);
    };
    // The control created later lies above.
    if (m_geometry.answerLinesAboveCover)
        createCover();
    for (int i = 0; i < m_rules.answerLines; ++i) {
        auto *line = new QLabel(m_picture4);
        if (m_rules.answerLinesFitText)
            layout().place(line, kEmptyNameLabel);
        else
            layout().place(
                line, {kVerseLineLeft, kVerseLineTops[static_cast<std::size_t>(i)], kVerseLineWidth, kVerseLineHeight});
        layout().setFont(line, gameFont::kGameFace, kAnswerLinePoints);
        line->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        setTextColour(line, kPurple);
        m_label2.add(line);
    }
    if (!m_geometry.answerLinesAboveCover)
        createCover();
    m_picture4->hide();
}

void GameScreen::createButtons()
{
    m_command3 = new QPushButton(QStringLiteral("▲"), m_surface);
    layout().place(m_command3, m_geometry.lengthUp);
    layout().setFont(m_command3, gameFont::kSystemFace, kArrowPoints);
    connect(m_command3, &QPushButton::clicked, this, &GameScreen::Command3_Click);
    m_command4 = new QPushButton(QStringLiteral("▼"), m_surface);
    layout().place(m_command4, m_geometry.lengthDown);
    layout().setFont(m_command4, gameFont::kSystemFace, kArrowPoints);
    connect(m_command4, &QPushButton::clicked, this, &GameScreen::Command4_Click);
    for (QPushButton *button : {m_command3, m_command4}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setStyleSheet(QStringLiteral("padding: 0px;"));
    }
    m_combo1 = new SpeedList(m_surface);
    layout().place(m_combo1, m_geometry.speedList);
    layout().setFont(m_combo1, gameFont::kSystemFace, kSpeedListPoints);
}

QWidget *GameScreen::stacked(StackedControl control) const
{
    switch (control) {
    case StackedControl::Combo1:
        return m_combo1;
    case StackedControl::Picture1:
        return m_picture1;
    case StackedControl::Picture2:
        return m_picture2;
    case StackedControl::Picture3:
        return m_picture3;
    case StackedControl::Picture4:
        return m_picture4;
    case StackedControl::Command3:
        return m_command3;
    case StackedControl::Command4:
        return m_command4;
    }
    return nullptr;
}

void GameScreen::stackControls()
{
    // Raising from the bottom of the list up leaves the first one on top.
    for (auto it = m_geometry.topToBottom.rbegin(); it != m_geometry.topToBottom.rend(); ++it)
        stacked(*it)->raise();
}

void GameScreen::createTimers()
{
    m_shakeTimer.setInterval(WrongMark::kShakeInterval);
    connect(&m_shakeTimer, &QTimer::timeout, this, &GameScreen::shakeTick);
}

void GameScreen::createFillScreenSwitch()
{
    // A label like the hotspots, in a corner where nothing is drawn or clicked.
    m_fillToggle = new FillScreenToggle(m_surface);
    layout().place(m_fillToggle, m_geometry.fillScreenToggle);
    m_fillToggle->setCursor(handCursor());
    connect(m_fillToggle, &ClickLabel::clicked, this, &GameScreen::toggleFillScreen);
    auto *f11 = new QShortcut(QKeySequence(Qt::Key_F11), this);
    connect(f11, &QShortcut::activated, this, &GameScreen::toggleFillScreen);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &GameScreen::escape);
    connect(this, &FormWindow::fillScreenChanged, m_fillToggle, &FillScreenToggle::setFilling);
    // Text sizes do not scale exactly with the window, so the name labels are fitted again.
    connect(&layout(), &TwipsLayout::scaleChanged, this, &GameScreen::fitAnswerLines);
}

void GameScreen::createClassControls()
{
    m_teamTurn = new QLabel(m_surface);
    layout().place(m_teamTurn, m_geometry.teamTurn);
    layout().setFont(m_teamTurn, gameFont::kGameFace, kTeamTurnPoints);
    m_teamTurn->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_teamTurn->setTextFormat(Qt::RichText);
    setTextColour(m_teamTurn, kPurple);
    m_teamTurn->hide();

    m_operatorMark = new RoundedFrame(m_boardArea);
    m_operatorMark->setBorderColour(kOperatorMarkColour);
    m_operatorMark->setBorderWidth(kOperatorMarkPixels);
    m_operatorMark->setRounded(true);
    m_operatorMark->hide();

    m_scoreboard = new ScoreboardView(m_surface);
    layout().place(m_scoreboard, m_geometry.scoreboard);
    m_scoreboard->setCursor(handCursor());
    connect(m_scoreboard, &ClickLabel::clicked, m_teams, &TeamBoard::hideScoreboard);
    m_scoreboard->hide();

    m_classSwitch = new ClassSwitch(m_surface);
    layout().place(m_classSwitch, m_geometry.classSwitch);
    m_classSwitch->setCursor(handCursor());
    connect(m_classSwitch, &ClickLabel::clicked, this, [this] {
        QMenu *menu = classMenu();
        menu->popup(m_classSwitch->mapToGlobal(QPoint(0, m_classSwitch->height())));
    });

    connect(m_teams, &TeamBoard::changed, this, &GameScreen::showTeams);
    if (m_role == ScreenRole::Operator) {
        m_audience = new AudienceLink(*this);
        connect(m_audience, &AudienceLink::openChanged, this, &GameScreen::showOperatorMark);
        // The number the operator types shows to the room too.
        connect(m_keys, &KeyControl::numberChanged, this, [this](const QString &text) {
            if (GameScreen *room = audience()) {
                room->typedNumber()->setText(text);
                room->typedNumber()->setVisible(!text.isEmpty());
            }
        });
    }
    showTeams();
}

void GameScreen::leaveOutOperatorControls()
{
    // The room sees the play, not the operator's switches and settings.
    for (QWidget *control :
         std::initializer_list<QWidget *>{m_command3, m_command4, m_combo1, m_fillToggle, m_classSwitch, m_command2})
        control->hide();
}

void GameScreen::showTeams()
{
    const bool on = m_teams->on();
    const Teams &teams = m_teams->teams();
    if (on)
        setTextIfChanged(m_teamTurn, turnCaption(teams, m_teams->resultShown()));
    m_teamTurn->setVisible(on);
    if (m_teams->scoreboardShown())
        m_scoreboard->setStandings(teams.ranking());
    m_scoreboard->setVisible(m_teams->scoreboardShown());
    m_scoreboard->raise();
}

void GameScreen::showOperatorMark()
{
    const int tile = m_play->movingTile();
    const bool shown = m_role == ScreenRole::Operator && audience() && m_play->state() == GameState::Ing &&
                       tile != GamePlay::kNoTile && !m_play->tileFound(tile);
    if (shown) {
        const BoardTile &board = m_play->board().tiles[static_cast<std::size_t>(tile)];
        layout().place(m_operatorMark, {board.left, board.top, board.width, tileLaying::kTileHeight});
        m_operatorMark->raise();
    }
    m_operatorMark->setVisible(shown);
}

QMenu *GameScreen::classMenu()
{
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool between = m_teams->betweenGames();
    const bool on = m_teams->on();
    menu->addAction(QStringLiteral("팀 나누기…"), this, &GameScreen::openTeamSetup)->setEnabled(between);
    if (on) {
        QMenu *turn = menu->addMenu(QStringLiteral("차례 정하기"));
        turn->setEnabled(between);
        const Teams &teams = m_teams->teams();
        for (int i = 0; i < teams.count(); ++i) {
            QAction *pick = turn->addAction(teams.name(i), m_teams, [this, i] { m_teams->pickTeam(i); });
            pick->setCheckable(true);
            pick->setEnabled(between);
            pick->setChecked(i == teams.turn());
        }
        menu->addAction(QStringLiteral("점수판 보기"), m_teams, &TeamBoard::showScoreboard)->setEnabled(between);
        menu->addAction(QStringLiteral("팀 점수 고치기…"), this,
                        [this] {
                            auto *dialog = new TeamTotalsDialog(*m_teams, this);
                            dialog->setAttribute(Qt::WA_DeleteOnClose);
                            dialog->open();
                        })
            ->setEnabled(between);
        menu->addAction(QStringLiteral("점수 지우기…"), this, &GameScreen::askClearTotals)->setEnabled(between);
        menu->addAction(QStringLiteral("팀 모드 끄기"), m_teams, &TeamBoard::switchOff)->setEnabled(between);
    }
    menu->addSeparator();
    if (audience())
        menu->addAction(QStringLiteral("관객 화면 닫기"), this, &GameScreen::closeAudience);
    else
        menu->addAction(QStringLiteral("관객 화면 열기"), this, &GameScreen::openAudience)
            ->setEnabled(canOpenAudience());
    return menu;
}

TeamSetupDialog *GameScreen::openTeamSetup()
{
    const QStringList names = m_teams->on() ? [this] {
        QStringList list;
        for (int i = 0; i < m_teams->teams().count(); ++i)
            list.append(m_teams->teams().name(i));
        return list;
    }()
                                            : Teams::defaultNames(Teams::kFewest);
    auto *dialog = new TeamSetupDialog(names, this);
    if (m_teams->on())
        dialog->setTotals(m_teams->teams().totals());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] { m_teams->setTeams(dialog->names()); });
    dialog->open();
    return dialog;
}

QMessageBox *GameScreen::askClearTotals()
{
    auto *box = new QMessageBox(QMessageBox::Question, QStringLiteral("점수 지우기"),
                                QStringLiteral("모든 팀의 점수를 지울까요?"), QMessageBox::Yes | QMessageBox::No, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setDefaultButton(QMessageBox::No);
    connect(box, &QMessageBox::accepted, m_teams, &TeamBoard::clearTotals);
    connect(m_play, &GamePlay::changed, box, [this, box] {
        if (!m_teams->betweenGames())
            box->reject();
    });
    box->open();
    return box;
}

bool GameScreen::canOpenAudience() const
{
    return m_audience && m_audience->otherScreen();
}

GameScreen *GameScreen::openAudience()
{
    return m_audience ? m_audience->open() : nullptr;
}

void GameScreen::closeAudience()
{
    if (m_audience)
        m_audience->close();
}

GameScreen *GameScreen::audience() const
{
    return m_audience ? m_audience->audience() : nullptr;
}

void GameScreen::closeEvent(QCloseEvent *event)
{
    // Closing the operator's window ends the program: the audience window goes too.
    closeAudience();
    FormWindow::closeEvent(event);
}

void GameScreen::toggleFillScreen()
{
    setFillScreen(!fillsScreen());
}

void GameScreen::createTypedNumber()
{
    m_typedNumber = new QLabel(m_surface);
    layout().place(m_typedNumber, m_geometry.typedNumber);
    layout().setFont(m_typedNumber, gameFont::kGameFace, kTypedNumberPoints);
    m_typedNumber->setAlignment(Qt::AlignCenter);
    m_typedNumber->setAutoFillBackground(true);
    QPalette palette = m_typedNumber->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, kBlue);
    m_typedNumber->setPalette(palette);
    m_typedNumber->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_typedNumber->setLineWidth(2);
    m_typedNumber->raise();
    m_keys = new KeyControl(*m_play, m_typedNumber, m_combo1, this);
}

QTimer *GameScreen::typedNumberTimer()
{
    return &m_keys->numberTimer();
}

void GameScreen::followPlay()
{
    connect(m_play, &GamePlay::boardLaidOut, this, &GameScreen::showBoard);
    connect(m_play, &GamePlay::changed, this, &GameScreen::showPlay);
    connect(m_play, &GamePlay::speedChanged, this, [this](int index) {
        if (m_combo1->currentIndex() != index)
            m_combo1->setCurrentIndex(index);
    });
    connect(m_combo1, &QComboBox::currentIndexChanged, this, &GameScreen::Combo1_Change);
    // Whatever is clicked on the screen, the text cursor leaves the speed list.
    for (ClickLabel *label : findChildren<ClickLabel *>())
        connect(label, &ClickLabel::mousePressed, this, &GameScreen::leaveSpeedList);
    for (PictureBox *box : findChildren<PictureBox *>())
        connect(box, &PictureBox::mousePressed, this, &GameScreen::leaveSpeedList);
}

void GameScreen::Form_Load()
{
    m_combo1->setCurrentIndex(m_play->speed());
    if (m_ownPlay) {
        m_play->reset();
        return;
    }
    // A further screen joins its play where it is.
    showBoard();
    showPlay();
}

void GameScreen::formResize()
{
    Form_Resize();
}

void GameScreen::Form_Resize()
{
    // Both panels are centred in the window, unrounded; the layout puts them on the
    // nearest pixel.
    const double width = clientWidthTwips();
    const double height = clientHeightTwips();
    layout().move(m_picture3, (width - m_geometry.scorePanelWidth) / 2, (height - m_geometry.scorePanelHeight) / 2);
    layout().move(m_picture4, (width - m_geometry.versePanelWidth) / 2, (height - m_geometry.versePanelHeight) / 2);
}

void GameScreen::GBox_Click(int index)
{
    m_play->chooseQuestion(index);
}

void GameScreen::GBox_MouseDown(int index, Qt::MouseButton button)
{
    if (button != Qt::RightButton || m_role == ScreenRole::Audience)
        return;
    m_globals.editIndex = static_cast<std::int16_t>(index);
    emit editorRequested(index);
}

void GameScreen::Command1_Click()
{
    m_play->start();
}

void GameScreen::Command2_Click()
{
    m_play->halt();
    emit endRequested();
}

void GameScreen::Command3_Click()
{
    m_play->lengthen();
}

void GameScreen::Command4_Click()
{
    m_play->shorten();
}

void GameScreen::Label4_Click()
{
    m_play->showVerse();
}

void GameScreen::Label7_Click()
{
    m_play->showScore();
}

void GameScreen::Label8_Click()
{
    m_play->hideVerse();
}

void GameScreen::Label9_Click()
{
    // Nothing is said when no browser starts.
    m_openUrl(makerAddress());
}

void GameScreen::Picture3_Click()
{
    m_play->hideScore();
}

void GameScreen::Label_Click()
{
    m_play->hideScore();
}

void GameScreen::R_Label_Click(int index)
{
    m_play->answer(index);
}

void GameScreen::G_cmd_Click(int)
{
    // The moving tile itself is never an answer.
}

void GameScreen::Combo1_Change()
{
    m_play->setSpeed(m_combo1->currentIndex());
}

void GameScreen::Timer1_Timer()
{
    m_play->tickClock();
}

void GameScreen::Timer2_Timer()
{
    m_play->tickTrack();
}

void GameScreen::Timer3_Timer()
{
    m_play->endPause();
}

bool GameScreen::speedListHasFocus() const
{
    const QWidget *focused = QApplication::focusWidget();
    return focused && (focused == m_combo1 || m_combo1->isAncestorOf(focused));
}

void GameScreen::leaveSpeedList()
{
    if (speedListHasFocus())
        QApplication::focusWidget()->clearFocus();
}

void GameScreen::keyPressEvent(QKeyEvent *event)
{
    // The keyboard is the operator's.
    if (m_role == ScreenRole::Operator && m_keys->press(event))
        event->accept();
    else
        FormWindow::keyPressEvent(event);
}

void GameScreen::escape()
{
    // Esc first drops a number being typed, then closes the scoreboard, and
    // otherwise leaves the full screen (never on the audience's screen).
    if (m_role == ScreenRole::Operator && m_keys->dropNumber())
        return;
    if (m_teams->scoreboardShown())
        m_teams->hideScoreboard();
    else if (m_role == ScreenRole::Operator)
        setFillScreen(false);
}

void GameScreen::showPlay()
{
    setTextIfChanged(m_label1, m_play->clockCaption());
    for (int i = 0; i < GamePlay::kTileSlots; ++i)
        setTextIfChanged(m_rLabel(i), m_play->caption(i));
    showMovingTile();
    showWrongMark();
    setTextIfChanged(m_label, m_play->scoreCaption());
    m_picture3->setVisible(m_play->scorePanelShown());
    m_picture4->setVisible(m_play->versePanelShown());
    showOperatorMark();
}

void GameScreen::showMovingTile()
{
    const int tile = m_play->movingTile();
    if (tile != m_shownMovingTile && m_shownMovingTile != GamePlay::kNoTile)
        m_gCmd(m_shownMovingTile)->hide();
    if (tile != GamePlay::kNoTile) {
        const TilePosition position = m_play->movingPosition();
        layout().move(m_gCmd(tile), position.left, position.top);
        m_gCmd(tile)->show();
    }
    m_shownMovingTile = tile;
}

void GameScreen::showWrongMark()
{
    const int tile = m_play->wrongTile();
    const int shown = m_wrongMark.tile();
    if (tile == shown)
        return;
    if (shown != WrongMark::kNone) {
        styleBoardFrame(shown, false);
        placeBoardTile(shown);
    }
    m_wrongMark.setTile(tile);
    if (tile == WrongMark::kNone) {
        m_shakeTimer.stop();
        return;
    }
    styleBoardFrame(tile, true);
    m_shakeTimer.start();
}

void GameScreen::shakeTick()
{
    m_wrongMark.advance();
    if (m_wrongMark.tile() != WrongMark::kNone)
        placeBoardTile(m_wrongMark.tile(), m_wrongMark.offset());
    if (!m_wrongMark.shaking())
        m_shakeTimer.stop();
}

void GameScreen::placeBoardTile(int index, double offset)
{
    const std::vector<BoardTile> &tiles = m_play->board().tiles;
    if (index < 0 || index >= static_cast<int>(tiles.size()))
        return;
    const BoardTile &tile = tiles[static_cast<std::size_t>(index)];
    layout().place(m_rCmd(index), {tile.left + offset, tile.top, tile.width, tileLaying::kTileHeight});
}

void GameScreen::styleBoardFrame(int index, bool wrong)
{
    RoundedFrame *frame = m_rShape(index);
    frame->setBorderColour(wrong ? WrongMark::frameColour() : kBlue);
    frame->setBorderWidth(wrong ? WrongMark::kFramePixels : 1);
    frame->setRounded(true);
}

void GameScreen::showBoard()
{
    using namespace tileLaying;
    // A new layout ends any mark of the last one; every tile is placed and styled anew.
    m_wrongMark.setTile(WrongMark::kNone);
    m_shakeTimer.stop();
    for (int i = 0; i < GamePlay::kTileSlots; ++i) {
        m_rCmd(i)->hide();
        m_gCmd(i)->hide();
    }
    m_shownMovingTile = GamePlay::kNoTile;
    for (const BoardTile &tile : m_play->board().tiles) {
        const int i = tile.index;
        PictureBox *box = m_rCmd(i);
        placeBoardTile(i);
        box->setBackground(Qt::white);
        layout().place(m_rShape(i), {kFrameInset, kFrameInset, tile.width - kFrameInset, kTileHeight - kFrameInset});
        styleBoardFrame(i, false);
        ClickLabel *caption = m_rLabel(i);
        layout().place(caption, {0, kCaptionTop, tile.width, kTileHeight});
        layout().setFont(caption, gameFont::kGameFace, kCaptionPoints);

        // The twin moving tile keeps its height and its frame's left, top and height.
        const double movingHeight = m_play->movingTileHeight(i);
        setTextIfChanged(m_gLabel(i), tile.text);
        layout().resize(m_gCmd(i), tile.width, movingHeight);
        RoundedFrame *movingFrame = m_gShape(i);
        layout().resize(movingFrame, tile.width, layout().rectOf(movingFrame).height);
        movingFrame->setBorderColour(kGreen);
        const twips::Rect movingCaption = layout().rectOf(m_gLabel(i));
        layout().place(m_gLabel(i), {0, movingCaption.top, tile.width, movingHeight});
        box->show();
    }
    const std::vector<AnswerLine> &lines = m_play->board().lines;
    for (int j = 0; j < m_label2.count(); ++j) {
        const AnswerLine line = j < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(j)] : AnswerLine{};
        setTextIfChanged(m_label2(j), line.text);
    }
    fitAnswerLines();
}

void GameScreen::fitAnswerLines()
{
    if (!m_rules.answerLinesFitText)
        return;
    const std::vector<AnswerLine> &lines = m_play->board().lines;
    for (int j = 0; j < m_label2.count(); ++j) {
        QLabel *label = m_label2(j);
        const AnswerLine line = j < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(j)] : AnswerLine{};
        // A name label is as large as its text.
        const QSize size = label->text().isEmpty() ? QSize() : label->sizeHint();
        const twips::Rect rect = size.isEmpty()
                                     ? twips::Rect{line.left, line.top, kEmptyNameLabel.width, kEmptyNameLabel.height}
                                     : twips::Rect{line.left, line.top, layout().fromPixels(size.width()),
                                                   layout().fromPixels(size.height())};
        layout().place(label, rect);
    }
}
