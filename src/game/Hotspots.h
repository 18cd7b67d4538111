#pragma once

#include "toolkit/ControlArray.h"

#include <QObject>
#include <QUrl>
#include <functional>

class ClickLabel;
class GameSession;
class QWidget;
class TwipsLayout;
struct ScreenGeometry;

// The clickable places over the buttons the background picture draws: the ten
// question boxes, START, END, the verse panel's and the score's, and the maker's
// notice, which links to the maker's web site.
class Hotspots : public QObject {
    Q_OBJECT
  public:
    // The editor is asked for from the operator's screen only.
    Hotspots(QWidget *surface, TwipsLayout &layout, const ScreenGeometry &geometry, GameSession &session,
             bool editorAllowed, QObject *parent = nullptr);

    // The maker's notice is a label, laid below every box, button and list made
    // after it: it is made apart, after the settings strip's labels.
    void addMakerLink(QWidget *surface, TwipsLayout &layout, const ScreenGeometry &geometry);

    ClickLabel *questionBox(int index) const { return m_questionBoxes(index); }
    ClickLabel *start() const { return m_start; }
    ClickLabel *end() const { return m_end; }
    ClickLabel *verse() const { return m_verse; }
    ClickLabel *score() const { return m_score; }
    ClickLabel *makerLink() const { return m_makerLink; }

    // Opens the maker's web site; the platform's default browser unless replaced.
    // A browser that cannot start is ignored.
    using UrlOpener = std::function<bool(const QUrl &)>;
    void setUrlOpener(UrlOpener opener) { m_openUrl = std::move(opener); }
    static QUrl makerAddress();

  signals:
    // A right-button press on question box `index`.
    void editorRequested(int index);
    // END: the program ends (after asking, when teams have points).
    void endRequested();

  private:
    void requestEditor(int index, Qt::MouseButton button);
    void endProgram();
    void endNow();
    void openMakerSite();

    GameSession &m_session;
    bool m_editorAllowed;
    UrlOpener m_openUrl;
    ControlArray<ClickLabel> m_questionBoxes;
    ClickLabel *m_start = nullptr;
    ClickLabel *m_end = nullptr;
    ClickLabel *m_verse = nullptr;
    ClickLabel *m_score = nullptr;
    ClickLabel *m_makerLink = nullptr;
};
