/*
 * Opens count WebSocket phones to the local server and reacts to what each hears. A hello gets a
 * join with the room code, and welcomes are counted until every phone is in. Only phone 0 reports
 * round messages. Once answerEveryWord() sets m_answerWithinMs to zero or more, each phone answers
 * every round played each on their own through answer(), with a random covered tile after a random
 * delay.
 */
#include "PhoneCrowd.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QUrl>

PhoneCrowd::PhoneCrowd(quint16 port, const QString &code, int count)
{
    const QString origin = QStringLiteral("http://127.0.0.1:%1").arg(port);
    for (int i = 0; i < count; ++i) {
        auto phone = std::make_unique<QWebSocket>(origin);
        QWebSocket *socket = phone.get();
        connect(socket, &QWebSocket::textMessageReceived, this, [this, socket, code, i](const QString &text) {
            const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
            const QString type = message.value("t").toString();
            ++m_heard[type];
            const QJsonArray covered = message.value("covered").toArray();
            // With withinMs 100 and three covered tiles, the tile is covered[r % 3] and the delay
            // r % 101 ms, so 0 to 100 inclusive.
            if (type == QLatin1String("round") && m_answerWithinMs >= 0 && !covered.isEmpty() &&
                message.value("mode").toString() == QLatin1String("each")) {
                const int round = message.value("round").toInt();
                const int tile = covered.at(int(m_random() % unsigned(covered.size()))).toInt();
                QTimer::singleShot(int(m_random() % unsigned(m_answerWithinMs + 1)), socket,
                                   [this, i, round, tile] { answer(i, round, tile); });
            }
            if (type == QLatin1String("hello")) {
                const QJsonObject join{{"t", "join"}, {"code", code}, {"name", QStringLiteral("폰%1").arg(i)}};
                socket->sendTextMessage(QString::fromUtf8(QJsonDocument(join).toJson(QJsonDocument::Compact)));
            } else if (type == QLatin1String("welcome")) {
                // Opening is asynchronous and messages arrive only once the event loop runs, after
                // the constructor has filled m_phones, so this compares against the full count.
                if (++m_welcomed == int(m_phones.size()))
                    emit allWelcomed();
            } else if (type == QLatin1String("round") && i == 0) {
                m_lastRound = message.value("round").toInt();
                emit roundHeard(m_lastRound);
            }
        });
        socket->open(QUrl(QStringLiteral("ws://127.0.0.1:%1/ws").arg(port)));
        m_phones.push_back(std::move(phone));
    }
}

void PhoneCrowd::answer(int phone, int round, int tile)
{
    QWebSocket &socket = *m_phones[std::size_t(phone)];
    const QJsonObject message{{"t", "answer"}, {"round", round}, {"tile", tile}};
    socket.sendTextMessage(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
    // flush() hands the bytes to the system now rather than waiting for the event loop.
    socket.flush();
}
