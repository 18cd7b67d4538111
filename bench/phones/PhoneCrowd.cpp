#include "PhoneCrowd.h"

#include <QJsonDocument>
#include <QJsonObject>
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
            if (type == QLatin1String("hello")) {
                const QJsonObject join{{"t", "join"}, {"code", code}, {"name", QStringLiteral("폰%1").arg(i)}};
                socket->sendTextMessage(QString::fromUtf8(QJsonDocument(join).toJson(QJsonDocument::Compact)));
            } else if (type == QLatin1String("welcome")) {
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
