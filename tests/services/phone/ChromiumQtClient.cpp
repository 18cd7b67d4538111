/*
 * Drives a headless Chromium for phone tests over the DevTools protocol. start launches the
 * browser with a private profile and a debugging port of its own choosing, reads the websocket
 * address from its error output and connects. It then creates and attaches to a page and sets a
 * phone-sized viewport; other calls need the page session it sets up. call sends numbered JSON
 * messages and waits for the reply with the same id, which the socket handler set in the
 * constructor collects. Navigation, evaluation and screenshots are all built on call.
 */
#include "ChromiumQtClient.h"
#include "EventWait.h"

#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {
constexpr int kStartGuardMs = 60'000; // a loaded machine starts Chromium slowly
constexpr int kCallGuardMs = 30'000;
} // namespace

HeadlessChromium::HeadlessChromium(QSize viewport) : m_viewport(viewport)
{
    QObject::connect(&m_devTools, &QWebSocket::textMessageReceived, [this](const QString &text) {
        const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
        // Only replies carry an id. Events the browser pushes are dropped, so the reply list holds
        // nothing call will not take.
        if (message.contains("id"))
            m_replies.append(message);
    });
}

HeadlessChromium::~HeadlessChromium()
{
    m_devTools.close();
    if (m_browser.state() != QProcess::NotRunning) {
        // Asks the browser to end, kills it after ten seconds, then waits so it has exited before
        // the profile folder member is destroyed.
        m_browser.terminate();
        if (!m_browser.waitForFinished(10'000))
            m_browser.kill();
        m_browser.waitForFinished(10'000);
    }
}

bool HeadlessChromium::start()
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    if (program.isEmpty()) {
        m_error = QStringLiteral("Debian's chromium is not installed (tools/setup installs it)");
        return false;
    }
    // No sandbox: the tests may run as root. A phone's width, and nothing fetched
    // from anywhere but the test's own server.
    m_browser.start(program,
                    {QStringLiteral("--headless=new"), QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"),
                     QStringLiteral("--no-first-run"), QStringLiteral("--disable-background-networking"),
                     QStringLiteral("--disable-component-update"),
                     QStringLiteral("--window-size=%1,%2").arg(m_viewport.width()).arg(m_viewport.height()),
                     QStringLiteral("--hide-scrollbars"), QStringLiteral("--user-data-dir=") + m_profile.path(),
                     QStringLiteral("--remote-debugging-port=0"), QStringLiteral("about:blank")});
    QString said;
    QString endpoint;
    // Port 0 lets Chromium pick a free port, so the address is known only from this line of its
    // error output.
    static const QRegularExpression listening(QStringLiteral("DevTools listening on (ws://\\S+)"));
    const bool up = waitUntil(
        [&] {
            // Output is accumulated because the line may arrive in pieces across polls.
            said += QString::fromUtf8(m_browser.readAllStandardError());
            const QRegularExpressionMatch match = listening.match(said);
            endpoint = match.hasMatch() ? match.captured(1) : QString();
            // Stops early if the browser exits, so a crash does not wait the full minute.
            return !endpoint.isEmpty() || m_browser.state() == QProcess::NotRunning;
        },
        kStartGuardMs);
    if (!up || endpoint.isEmpty()) {
        // Keeps only the last 2000 characters of what Chromium printed.
        m_error = QStringLiteral("Chromium did not start: ") + said.right(2000);
        return false;
    }
    m_devTools.open(QUrl(endpoint));
    if (!waitUntil([&] { return m_devTools.state() == QAbstractSocket::ConnectedState; }, kCallGuardMs)) {
        m_error = QStringLiteral("no DevTools connection");
        return false;
    }
    // Browser-level calls go without a session; the page does not exist yet.
    const QJsonObject target = call(QStringLiteral("Target.createTarget"), {{"url", "about:blank"}}, false);
    const QJsonObject attached =
        call(QStringLiteral("Target.attachToTarget"),
             {{"targetId", target.value("result").toObject().value("targetId")}, {"flatten", true}}, false);
    // flatten lets page commands share this socket, tagged with this session id.
    m_session = attached.value("result").toObject().value("sessionId").toString();
    if (m_session.isEmpty()) {
        m_error = QStringLiteral("no page to drive");
        return false;
    }
    call(QStringLiteral("Page.enable"));
    setScreenSize(m_viewport.width(), m_viewport.height());
    return true;
}

void HeadlessChromium::setScreenSize(int width, int height)
{
    call(QStringLiteral("Emulation.setDeviceMetricsOverride"),
         {{"width", width}, {"height", height}, {"deviceScaleFactor", 1}, {"mobile", true}});
}

QJsonObject HeadlessChromium::call(const QString &method, const QJsonObject &params, bool onPage)
{
    // Ids rise from call to call, so each reply is matched to its own request.
    const int id = m_nextId++;
    QJsonObject message{{"id", id}, {"method", method}, {"params", params}};
    if (onPage)
        message.insert("sessionId", m_session);
    m_devTools.sendTextMessage(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
    QJsonObject reply;
    waitUntil(
        [&] {
            for (qsizetype i = 0; i < m_replies.size(); ++i) {
                if (m_replies.at(i).value("id").toInt() == id) {
                    reply = m_replies.takeAt(i);
                    return true;
                }
            }
            return false;
        },
        kCallGuardMs);
    // If no reply arrives within the guard, an empty object is returned.
    return reply;
}

bool HeadlessChromium::open(const QString &address)
{
    // Success means the reply carries no error member.
    return !call(QStringLiteral("Page.navigate"), {{"url", address}}).contains("error");
}

bool HeadlessChromium::reload()
{
    return !call(QStringLiteral("Page.reload")).contains("error");
}

QJsonValue HeadlessChromium::evaluate(const QString &expression)
{
    const QJsonObject reply = call(QStringLiteral("Runtime.evaluate"),
                                   {{"expression", expression}, {"returnByValue", true}, {"awaitPromise", true}});
    // The value sits at result.result.value, returned as JSON because of returnByValue. A missing
    // path gives an undefined value, which toBool reads as false.
    return reply.value("result").toObject().value("result").toObject().value("value");
}

bool HeadlessChromium::waitFor(const QString &expression, int guardMs)
{
    // Polls the expression until it is true or the guard runs out.
    return waitUntil([&] { return evaluate(expression).toBool(); }, guardMs);
}

bool HeadlessChromium::saveScreenshot(const QString &path)
{
    const QJsonObject reply = call(QStringLiteral("Page.captureScreenshot"), {{"format", "png"}});
    // Chromium sends the PNG base64-encoded in result.data.
    const QByteArray png = QByteArray::fromBase64(reply.value("result").toObject().value("data").toString().toLatin1());
    QFile file(path);
    // False when no image came back, the file cannot be opened, or fewer bytes were written.
    return !png.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(png) == png.size();
}
