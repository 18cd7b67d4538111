/*
 * Drives a test phone through Qt's QWebSocket. Each text message from the server goes to hear,
 * which records it, replies to a greeting, a welcome or a round, and then emits messageHeard. The
 * token saved from a welcome turns the next greeting into a rejoin instead of a join.
 */
#include "QtPhone.h"
#include "services/phone/PhoneRequests.h"

#include <QJsonDocument>
#include <QUrl>

QtPhone::QtPhone(quint16 port, QString name, int team, QString code)
    : m_port(port), m_name(std::move(name)), m_team(team), m_code(std::move(code)),
      m_socket(QStringLiteral("http://127.0.0.1:%1").arg(port))
{
    connect(&m_socket, &QWebSocket::textMessageReceived, this, &QtPhone::hear);
}

void QtPhone::open()
{
    m_socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/ws").arg(m_port)));
}

void QtPhone::send(const QJsonObject &message)
{
    m_socket.sendTextMessage(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
}

void QtPhone::request(QLatin1StringView type, const QJsonObject &fields)
{
    m_socket.sendTextMessage(QString::fromUtf8(writePhoneRequest(type, fields)));
}

QList<QJsonObject> QtPhone::heard(const QString &type) const
{
    QList<QJsonObject> found;
    for (const QJsonObject &message : m_heard) {
        if (message.value("t").toString() == type)
            found.append(message);
    }
    return found;
}

void QtPhone::hear(const QString &text)
{
    const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
    m_heard.append(message);
    const QString type = message.value("t").toString();
    if (type == "hello") {
        // A saved token wins over the code, so after one welcome every later hello rejoins; with
        // neither, the phone stays silent.
        if (!m_token.isEmpty())
            request(QLatin1StringView("rejoin"), {{"token", QString::fromLatin1(m_token)}});
        else if (!m_code.isEmpty())
            request(QLatin1StringView("join"), {{"code", m_code}, {"name", m_name}, {"team", m_team}});
    } else if (type == "welcome") {
        m_token = message.value("token").toString().toLatin1();
    } else if (type == "round" && onRound) {
        // A negative tile from onRound sends nothing; otherwise the round value is echoed back
        // unchanged.
        const int tile = onRound(message);
        if (tile >= 0)
            request(QLatin1StringView("answer"), {{"round", message.value("round")}, {"tile", tile}});
    }
    // Emitted after m_heard is updated, so a listener already finds this message in heard().
    emit messageHeard(message);
}
