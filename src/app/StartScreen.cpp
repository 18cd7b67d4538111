#include "app/StartScreen.h"

#include "assets/HandCursor.h"
#include "assets/ScreenPictures.h"
#include "data/QuestionFileNames.h"
#include "data/QuestionSetFile.h"
#include "data/QuizGlobals.h"
#include "geometry/StartGeometry.h"
#include "services/QuestionFolder.h"
#include "toolkit/ClickLabel.h"
#include "toolkit/PictureBox.h"

// Builds the borderless first window: the title picture over the whole client area, with three
// click areas on it whose clicks become the screen's own signals. The constructor then prepares
// the question folder and loads both question sets into quizGlobals, so constructing the screen is
// what reads the sets.
StartScreen::StartScreen(QWidget *parent)
    : FormWindow(Frame::Borderless, startGeometry::kClientWidth, startGeometry::kClientHeight, parent),
      m_picture(new PictureBox(stage())), m_verseGame(new ClickLabel(m_picture)), m_nameGame(new ClickLabel(m_picture)),
      m_classBook(new ClickLabel(m_picture))
{
    // Closing the window frees it, as when chooseGame closes it after a game screen shows.
    setAttribute(Qt::WA_DeleteOnClose);
    setCursor(handCursor());
    // The picture is larger than the client area; its right and bottom edges are cut off.
    layout().place(m_picture, {0, 0, startGeometry::kClientWidth, startGeometry::kClientHeight});
    m_picture->setPicture(pictures::paintTitlePicture);
    // The hotspots are children of the picture, so they stay above it, at rectangles from
    // startGeometry.
    layout().place(m_verseGame, startGeometry::kVerseButton);
    layout().place(m_nameGame, startGeometry::kNameButton);
    layout().place(m_classBook, startGeometry::kClassBookButton);
    connect(m_verseGame, &ClickLabel::clicked, this, &StartScreen::verseGameChosen);
    connect(m_nameGame, &ClickLabel::clicked, this, &StartScreen::nameGameChosen);
    connect(m_classBook, &ClickLabel::clicked, this, &StartScreen::classBookChosen);
    // This runs in the constructor, so the sets are loaded before any button can be clicked.
    prepareFiles();
}

void StartScreen::prepareFiles()
{
    QuestionFolder::prepare();
    readQuestionFiles();
}

void StartScreen::readQuestionFiles()
{
    loadQuestionSets(QuestionFolder::file(questionFiles::kVerseSet), QuestionFolder::file(questionFiles::kNameSet),
                     quizGlobals());
}
