#pragma once

#include <QObject>

class GameSession;
class JoinPanel;
class PhoneMode;
class QWidget;
class TwipsLayout;
struct ScreenGeometry;

// The join panel on one game screen, over the board: shown while phone mode is on
// and no game runs, so the board is never hidden during play, and left out while
// a panel or the teams' scoreboard shows there. Every screen of a session has its
// own, following the same phone mode.
class PhonePanelView : public QObject {
    Q_OBJECT
  public:
    PhonePanelView(QWidget *surface, TwipsLayout &layout, const ScreenGeometry &geometry, GameSession &session,
                   PhoneMode &phones, QObject *parent = nullptr);

    JoinPanel *panel() const { return m_panel; }

  private:
    void show();

    GameSession &m_session;
    PhoneMode &m_phones;
    JoinPanel *m_panel;
};
