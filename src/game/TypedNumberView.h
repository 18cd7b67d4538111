#pragma once

#include <QLabel>

class GameSession;
class TwipsLayout;
struct ScreenGeometry;

// The tile number being typed, large over the board so that the room sees it too;
// hidden while none is typed. Every window of a game shows its own.
class TypedNumberView : public QLabel {
    Q_OBJECT
  public:
    TypedNumberView(QWidget *surface, TwipsLayout &layout, const ScreenGeometry &geometry, const GameSession &session);

  private:
    void showNumber(const QString &text);
};
