#pragma once

#include <QObject>

class ClickLabel;
class GameSession;
class PictureBox;
class QWidget;
class TwipsLayout;
struct ScreenGeometry;

// The panel with a finished game's score, centred in the window; a click anywhere
// on it closes it.
class ScorePanel : public QObject {
    Q_OBJECT
  public:
    ScorePanel(QWidget *surface, TwipsLayout &layout, const ScreenGeometry &geometry, GameSession &session,
               QObject *parent = nullptr);

    PictureBox *panel() const { return m_panel; }
    ClickLabel *caption() const { return m_caption; }

    // Centres the panel in a window of this size (twips).
    void centre(double width, double height);

  private:
    void show(bool shown, const QString &caption);

    TwipsLayout &m_layout;
    const ScreenGeometry &m_geometry;
    PictureBox *m_panel = nullptr;
    ClickLabel *m_caption = nullptr;
};
