#pragma once

#include <QObject>

class GameSession;
class JoinPanel;
class JoinPanelRequest;
class JoinStrip;
class PhoneMode;
class QWidget;
class TwipsLayout;
struct ScreenGeometry;

// The join panel on one game screen, over the board, and the strip in its corner:
// while phone mode is on the strip shows, and the panel whenever the class asks for
// it, left out while a panel or the teams' scoreboard shows there. Every screen of
// a session has its own, following the same phone mode and the same request.
class PhonePanelView : public QObject {
    Q_OBJECT
  public:
    PhonePanelView(QWidget *surface, TwipsLayout &layout, const ScreenGeometry &geometry, GameSession &session,
                   PhoneMode &phones, JoinPanelRequest &request, QObject *parent = nullptr);

    JoinPanel *panel() const { return m_panel; }
    JoinStrip *strip() const { return m_strip; }

  private:
    void show();
    // The last game's points, or before any game the names of those who joined.
    void showPlayers();

    GameSession &m_session;
    PhoneMode &m_phones;
    JoinPanelRequest &m_request;
    JoinPanel *m_panel;
    JoinStrip *m_strip;
};
