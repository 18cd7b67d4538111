#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <QWebSocket>

// Debian's headless Chromium as a phone, 360 pixels wide unless told, driven over its DevTools
// protocol with Qt's WebSocket client: one page, opened on an address, whose script
// the test runs and whose screen it can save. Every wait is for an event, with a guard.
class HeadlessChromium {
  public:
    explicit HeadlessChromium(QSize viewport = QSize(360, 740));
    ~HeadlessChromium();

    // Starts the browser with one blank page; false with error() saying why.
    bool start();
    QString error() const { return m_error; }

    bool open(const QString &address);
    bool reload();
    // The value of a script expression in the page (awaited when it is a promise).
    QJsonValue evaluate(const QString &expression);
    // Runs the event loop until `expression` is true in the page.
    bool waitFor(const QString &expression, int guardMs = 30000);
    bool saveScreenshot(const QString &path);
    // The phone's screen in CSS pixels; 360 × 740 unless told.
    void setScreenSize(int width, int height);

  private:
    QJsonObject call(const QString &method, const QJsonObject &params = {}, bool onPage = true);

    QSize m_viewport;
    QTemporaryDir m_profile;
    QProcess m_browser;
    QWebSocket m_devTools;
    QString m_session;
    int m_nextId = 1;
    QList<QJsonObject> m_replies;
    QString m_error;
};
