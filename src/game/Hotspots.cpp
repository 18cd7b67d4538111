/*
 * Lays clickable areas over the buttons in the background picture and sends their clicks to the
 * game session. Ten question boxes carry their index: a click chooses that question, and a
 * right-button press asks for the editor only when the screen allows it. START, the verse and the
 * score call the session at once. END first asks the class through a dialog when EndQuestion says
 * it is needed. The maker's notice is made in its own call, so that it is laid after the settings
 * strip's labels.
 */
#include "game/Hotspots.h"

#include "assets/HandCursor.h"
#include "game/EndQuestion.h"
#include "game/ScreenStyle.h"
#include "geometry/ScreenGeometry.h"
#include "play/GameSession.h"
#include "services/GameFont.h"
#include "toolkit/ClickLabel.h"
#include "toolkit/TwipsLayout.h"

#include <QDesktopServices>

namespace {
const QColor kMakerGreen(0, 64, 0);
constexpr double kMakerPoints = 9;
// The question-box geometry is read by index up to this count, so it must hold at least ten
// rectangles.
constexpr int kQuestionBoxes = 10;
const QString kMakerNotice = QStringLiteral("Korvanel 성경퀴즈 · Copyright © Korvanel 만든이. All rights reserved.");
} // namespace

Hotspots::Hotspots(QWidget *surface, TwipsLayout &layout, const ScreenGeometry &geometry, GameSession &session,
                   bool editorAllowed, QObject *parent)
    : QObject(parent), m_session(session), m_editorAllowed(editorAllowed),
      m_openUrl([](const QUrl &url) { return QDesktopServices::openUrl(url); })
{
    const QCursor hand = handCursor();
    for (int i = 0; i < kQuestionBoxes; ++i) {
        auto *box = new ClickLabel(surface, i);
        layout.place(box, geometry.questionBoxes[static_cast<std::size_t>(i)]);
        box->setCursor(hand);
        connect(box, &ClickLabel::clicked, &session, &GameSession::chooseQuestion);
        // Every press reaches requestEditor, but only a right-button press on the operator's
        // screen goes further.
        connect(box, &ClickLabel::mousePressed, this, &Hotspots::requestEditor);
        m_questionBoxes.add(box);
    }
    // Captures the surface, layout and cursor by reference, so it is used only inside this
    // constructor.
    const auto hotspot = [&](const twips::Rect &rect) {
        auto *label = new ClickLabel(surface);
        layout.place(label, rect);
        label->setCursor(hand);
        return label;
    };
    m_start = hotspot(geometry.start);
    connect(m_start, &ClickLabel::clicked, &session, &GameSession::start);
    m_end = hotspot(geometry.end);
    connect(m_end, &ClickLabel::clicked, this, &Hotspots::endProgram);
    m_verse = hotspot(geometry.showVerse);
    connect(m_verse, &ClickLabel::clicked, &session, &GameSession::showVerse);
    m_score = hotspot(geometry.showScore);
    connect(m_score, &ClickLabel::clicked, &session, &GameSession::showScore);
}

void Hotspots::addMakerLink(QWidget *surface, TwipsLayout &layout, const ScreenGeometry &geometry)
{
    m_makerLink = new ClickLabel(surface);
    layout.place(m_makerLink, geometry.maker);
    m_makerLink->setCursor(handCursor());
    connect(m_makerLink, &ClickLabel::clicked, this, &Hotspots::openMakerSite);
    m_makerLink->setText(kMakerNotice);
    layout.setFont(m_makerLink, gameFont::kSystemFace, kMakerPoints);
    m_makerLink->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    screenStyle::setTextColour(m_makerLink, kMakerGreen);
}

QUrl Hotspots::makerAddress()
{
    return QUrl(QStringLiteral("https://korvanel.github.io/"));
}

void Hotspots::requestEditor(int index, Qt::MouseButton button)
{
    if (button == Qt::RightButton && m_editorAllowed)
        emit editorRequested(index);
}

void Hotspots::endProgram()
{
    // The teams' points are kept either way, but the class may want to see them first.
    if (!EndQuestion::needed(m_session.teams())) {
        endNow();
        return;
    }
    // Parented to END's window and deleted when closed. open() does not block, so the program ends
    // later, and only if the dialog emits endChosen; otherwise nothing happens.
    auto *question = new EndQuestion(m_session.teams(), m_end->window());
    question->setAttribute(Qt::WA_DeleteOnClose);
    connect(question, &EndQuestion::endChosen, this, &Hotspots::endNow);
    question->open();
}

void Hotspots::endNow()
{
    // The session is ended before the screen is told, so the listeners of endRequested see a
    // finished session.
    m_session.end();
    emit endRequested();
}

void Hotspots::openMakerSite()
{
    // Nothing is said when no browser starts.
    m_openUrl(makerAddress());
}
