#pragma once

#include "toolkit/FormWindow.h"

class ClickLabel;
class PictureBox;

// The first window: the title picture with its two buttons, one for each game, and
// the class book's button below them.
// Loading it reads both question sets; it writes nothing, so it needs no font.
class StartScreen : public FormWindow {
    Q_OBJECT
  public:
    explicit StartScreen(QWidget *parent = nullptr);

    ClickLabel *verseGameHotspot() const { return m_verseGame; }
    ClickLabel *nameGameHotspot() const { return m_nameGame; }
    ClickLabel *classBookHotspot() const { return m_classBook; }

  signals:
    void verseGameChosen();
    void nameGameChosen();
    void classBookChosen();

  private:
    void prepareFiles();
    void readQuestionFiles();

    PictureBox *m_picture;
    ClickLabel *m_verseGame;
    ClickLabel *m_nameGame;
    ClickLabel *m_classBook;
};
