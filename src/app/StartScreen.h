#pragma once

#include "toolkit/FormWindow.h"

class ClickLabel;
class PictureBox;

// The first window: the title picture with its two buttons, one for each game.
// Loading it reads both question sets; it writes nothing, so it needs no font.
class StartScreen : public FormWindow {
    Q_OBJECT
  public:
    explicit StartScreen(QWidget *parent = nullptr);

    ClickLabel *verseGameHotspot() const { return m_verseGame; }
    ClickLabel *nameGameHotspot() const { return m_nameGame; }

  signals:
    void verseGameChosen();
    void nameGameChosen();

  private:
    void prepareFiles();
    void readQuestionFiles();

    PictureBox *m_picture;
    ClickLabel *m_verseGame;
    ClickLabel *m_nameGame;
};
