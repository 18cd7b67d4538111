#pragma once

#include "play/Board.h"
#include "toolkit/ControlArray.h"

#include <QObject>

class ClickLabel;
class GameSession;
class PictureBox;
class QLabel;
class QWidget;
class TwipsLayout;
struct ModeRules;
struct ScreenGeometry;

// The panel that shows the question's text face up (the verse lines, or the names
// on their map), centred in the window; a click on its cover closes it.
class VersePanel : public QObject {
    Q_OBJECT
  public:
    VersePanel(QWidget *surface, TwipsLayout &layout, const ScreenGeometry &geometry, GameSession &session,
               QObject *parent = nullptr);

    PictureBox *panel() const { return m_panel; }
    ClickLabel *cover() const { return m_cover; }
    QLabel *line(int index) const { return m_lines(index); }
    int lineCount() const { return m_lines.count(); }

    // Centres the panel in a window of this size (twips).
    void centre(double width, double height);

  private:
    void showBoard(const Board &board);
    // Name labels are as large as their text at the window's scale.
    void fitLines();

    TwipsLayout &m_layout;
    const ScreenGeometry &m_geometry;
    const ModeRules &m_rules;
    PictureBox *m_panel = nullptr;
    ClickLabel *m_cover = nullptr;
    ControlArray<QLabel> m_lines;
    std::vector<AnswerLine> m_shownLines;
};
