/*
 * Builds the panel picture, a clickable cover that calls GameSession::closeVerse, and one label
 * per answer line set by the mode's rules, then fills those labels from each laid-out board. The
 * geometry decides whether the cover or the lines are created last and so lie on top. Where the
 * rules make lines fit their text, each label sits at its AnswerLine's own left and top and is
 * resized to its text, again whenever the layout scale changes. Otherwise each label uses a fixed
 * verse line slot. The panel's visibility follows GamePlay's versePanelChanged.
 */
#include "game/VersePanel.h"

#include "assets/HandCursor.h"
#include "assets/ScreenPictures.h"
#include "game/ScreenStyle.h"
#include "geometry/ScreenGeometry.h"
#include "play/GameSession.h"
#include "play/ModeRules.h"
#include "services/GameFont.h"
#include "toolkit/ClickLabel.h"
#include "toolkit/PictureBox.h"
#include "toolkit/TwipsLayout.h"

namespace {
const QColor kPanelEdgeColour(240, 240, 240);
constexpr double kLinePoints = 21.75;
// The twips size a text-fitting label takes while it has no text, both when first created and
// later in fitLines.
constexpr twips::Rect kEmptyNameLabel{0, 0, 165, 435};
} // namespace

VersePanel::VersePanel(QWidget *surface, TwipsLayout &layout, const ScreenGeometry &geometry, GameSession &session,
                       QObject *parent)
    : QObject(parent), m_layout(layout), m_geometry(geometry), m_rules(session.play().rules())
{
    m_panel = new PictureBox(surface);
    m_panel->setBackground(kPanelEdgeColour);
    m_panel->setPicture(pictures::paintPanelPicture);
    layout.place(m_panel, {0, 0, geometry.versePanelWidth, geometry.versePanelHeight});
    const auto createCover = [&] {
        m_cover = new ClickLabel(m_panel);
        layout.place(m_cover, geometry.versePanelCover);
        m_cover->setCursor(handCursor());
        connect(m_cover, &ClickLabel::clicked, &session, &GameSession::closeVerse);
    };
    // The control created later lies above.
    if (geometry.answerLinesAboveCover)
        createCover();
    for (int i = 0; i < m_rules.answerLines; ++i) {
        auto *line = new QLabel(m_panel);
        if (m_rules.answerLinesFitText)
            layout.place(line, kEmptyNameLabel);
        else
            layout.place(
                line, {kVerseLineLeft, kVerseLineTops[static_cast<std::size_t>(i)], kVerseLineWidth, kVerseLineHeight});
        layout.setFont(line, gameFont::kGameFace, kLinePoints);
        line->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        screenStyle::setTextColour(line, screenStyle::kPurple);
        m_lines.add(line);
    }
    if (!geometry.answerLinesAboveCover)
        createCover();

    const GamePlay &play = session.play();
    if (play.state() != GameState::No)
        showBoard(play.board());
    m_panel->setVisible(play.versePanelShown());
    connect(&play, &GamePlay::boardLaidOut, this, &VersePanel::showBoard);
    connect(&play, &GamePlay::versePanelChanged, m_panel, &QWidget::setVisible);
    // Text sizes do not scale exactly with the window, so the name labels are fitted again.
    connect(&layout, &TwipsLayout::scaleChanged, this, &VersePanel::fitLines);
}

void VersePanel::centre(double width, double height)
{
    // Example: a 12000-twip-wide window with a 9000-twip panel puts the panel's left at 1500.
    m_layout.move(m_panel, (width - m_geometry.versePanelWidth) / 2, (height - m_geometry.versePanelHeight) / 2);
}

void VersePanel::showBoard(const Board &board)
{
    // The lines are kept so that fitLines can place the labels again after a scale change without
    // a new board.
    m_shownLines = board.lines;
    for (int j = 0; j < m_lines.count(); ++j) {
        // Labels past the board's lines get a default AnswerLine's text, so they lose any text
        // left from an earlier board.
        const AnswerLine line =
            j < static_cast<int>(m_shownLines.size()) ? m_shownLines[static_cast<std::size_t>(j)] : AnswerLine{};
        screenStyle::setTextIfChanged(m_lines(j), line.text);
    }
    fitLines();
}

void VersePanel::fitLines()
{
    if (!m_rules.answerLinesFitText)
        return;
    for (int j = 0; j < m_lines.count(); ++j) {
        QLabel *label = m_lines(j);
        const AnswerLine line =
            j < static_cast<int>(m_shownLines.size()) ? m_shownLines[static_cast<std::size_t>(j)] : AnswerLine{};
        // A name label is as large as its text.
        const QSize size = label->text().isEmpty() ? QSize() : label->sizeHint();
        const twips::Rect rect = size.isEmpty()
                                     ? twips::Rect{line.left, line.top, kEmptyNameLabel.width, kEmptyNameLabel.height}
                                     : twips::Rect{line.left, line.top, m_layout.fromPixels(size.width()),
                                                   m_layout.fromPixels(size.height())};
        m_layout.place(label, rect);
    }
}
