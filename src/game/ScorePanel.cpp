/*
 * Builds the score panel: a picture box with a white, right-aligned caption laid over it. A click
 * on either one calls GameSession::closeScore. The panel takes its first visibility and caption
 * from GamePlay and then follows scorePanelChanged, so show is the only place either one changes.
 * centre moves the panel, in twips, to the middle of a window of the given size, and the panel
 * stays where it was last centred until centre is called again.
 */
#include "game/ScorePanel.h"

#include "assets/HandCursor.h"
#include "assets/ScreenPictures.h"
#include "game/ScreenStyle.h"
#include "geometry/ScreenGeometry.h"
#include "play/GameSession.h"
#include "services/GameFont.h"
#include "toolkit/ClickLabel.h"
#include "toolkit/PictureBox.h"
#include "toolkit/TwipsLayout.h"

namespace {
const QColor kPanelEdgeColour(240, 240, 240);
constexpr double kScorePoints = 72;
} // namespace

ScorePanel::ScorePanel(QWidget *surface, TwipsLayout &layout, const ScreenGeometry &geometry, GameSession &session,
                       QObject *parent)
    : QObject(parent), m_layout(layout), m_geometry(geometry)
{
    const QCursor hand = handCursor();
    m_panel = new PictureBox(surface);
    m_panel->setBackground(kPanelEdgeColour);
    m_panel->setPicture(pictures::paintScorePicture);
    m_panel->setCursor(hand);
    layout.place(m_panel, {0, 0, geometry.scorePanelWidth, geometry.scorePanelHeight});
    connect(m_panel, &PictureBox::clicked, &session, &GameSession::closeScore);
    // The caption is a child of the panel, so hiding the panel in show hides it too, and moving
    // the panel in centre carries the caption along.
    m_caption = new ClickLabel(m_panel);
    layout.place(m_caption, geometry.scoreLabel);
    layout.setFont(m_caption, gameFont::kGameFace, kScorePoints);
    // Centred in height so that the large digits stay inside their bubble.
    m_caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    screenStyle::setTextColour(m_caption, Qt::white);
    m_caption->setCursor(hand);
    connect(m_caption, &ClickLabel::clicked, &session, &GameSession::closeScore);

    const GamePlay &play = session.play();
    // Called once here so the panel matches the play before the first signal arrives.
    show(play.scorePanelShown(), play.scoreCaption());
    connect(&play, &GamePlay::scorePanelChanged, this, &ScorePanel::show);
}

void ScorePanel::centre(double width, double height)
{
    // Unrounded: the layout puts the panel on the nearest pixel.
    m_layout.move(m_panel, (width - m_geometry.scorePanelWidth) / 2, (height - m_geometry.scorePanelHeight) / 2);
}

void ScorePanel::show(bool shown, const QString &caption)
{
    screenStyle::setTextIfChanged(m_caption, caption);
    m_panel->setVisible(shown);
}
