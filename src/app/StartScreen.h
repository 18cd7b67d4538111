#pragma once

#include "toolkit/FormWindow.h"

class ClickLabel;
class PictureBox;

// The first window: the title picture with its two buttons, one for each game.
// Loading it registers the font and reads both question sets.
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
    void prepareFilesAndFont();
    void readQuestionFiles();

    PictureBox *m_picture;
    ClickLabel *m_verseGame;
    ClickLabel *m_nameGame;
};
