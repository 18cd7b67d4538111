/*
 * Plays a phone on top of RawPhone. Each chunk of received bytes triggers hearWhatCame, which
 * takes every whole frame, records it in m_heard, and replies to a greeting with a join and to a
 * round with an answer. A close frame is recorded as a message of type close that carries its
 * code.
 */
#include "RawPlayingPhone.h"
#include "services/phone/PhoneRequests.h"

#include <QJsonDocument>

RawPlayingPhone::RawPlayingPhone(quint16 port, QString name, int team, QString code, const QHostAddress &from,
                                 qint64 child)
    : m_phone(port, from), m_name(std::move(name)), m_team(team), m_code(std::move(code)), m_child(child)
{
    // Set before the handshake, but hearWhatCame does nothing until m_opened is true, so the reply
    // bytes are left for openWebSocket.
    m_phone.setOnData([this] { hearWhatCame(); });
    m_opened = m_phone.openWebSocket(port);
    // The greeting may have come with the handshake's reply.
    hearWhatCame();
}

QList<QJsonObject> RawPlayingPhone::heard(const QString &type) const
{
    QList<QJsonObject> matching;
    for (const QJsonObject &message : m_heard) {
        if (message.value("t").toString() == type)
            matching.append(message);
    }
    return matching;
}

QString RawPlayingPhone::lastHeardType() const
{
    QString last = m_heard.isEmpty() ? QStringLiteral("nothing") : m_heard.last().value("t").toString();
    // A close gets its code appended, and a dropped socket gets ", then closed", for example
    // "close 1001, then closed".
    if (last == u"close")
        last += QStringLiteral(" %1").arg(m_heard.last().value("code").toInt());
    return m_phone.connected() ? last : last + QStringLiteral(", then closed");
}

void RawPlayingPhone::hearWhatCame()
{
    if (!m_opened)
        return;
    while (const auto frame = m_phone.takeFrame()) {
        // Opcode 8 is a close; a payload shorter than two bytes is recorded as code 0.
        if ((frame->first & 0x0F) == 0x8) {
            const QByteArray &code = frame->second;
            m_heard.append({{"t", "close"}, {"code", code.size() >= 2 ? (quint8(code[0]) << 8) | quint8(code[1]) : 0}});
            continue;
        }
        const QJsonObject message = QJsonDocument::fromJson(frame->second).object();
        m_heard.append(message);
        const QString type = message.value("t").toString();
        // With a child id, the join names that roster child in place of a name.
        if (type == u"hello" && m_child != 0) {
            send(QLatin1StringView("join"), {{"code", m_code}, {"child", m_child}, {"team", m_team}});
        } else if (type == u"hello") {
            send(QLatin1StringView("join"), {{"code", m_code}, {"name", m_name}, {"team", m_team}});
        } else if (type == u"round" && onRound) {
            // A negative tile from onRound means no answer is sent.
            const int tile = onRound(message);
            if (tile >= 0)
                send(QLatin1StringView("answer"), {{"round", message.value("round")}, {"tile", tile}});
        }
    }
}

void RawPlayingPhone::send(QLatin1StringView type, const QJsonObject &fields)
{
    // 0x81 is a final text frame, masked by RawPhone::frame.
    m_phone.send(RawPhone::frame(0x81, writePhoneRequest(type, fields)));
}

void RawPlayingPhone::answer(int round, int tile)
{
    send(QLatin1StringView("answer"), {{"round", round}, {"tile", tile}});
}
