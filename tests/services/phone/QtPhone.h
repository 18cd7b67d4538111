#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QWebSocket>
#include <functional>

// A phone as an independent client: Qt's own WebSocket, speaking JSON to the
// server. When greeted it rejoins with its token or joins with its code (if it has
// either), and it answers each round through `onRound`.
class QtPhone : public QObject {
    Q_OBJECT
  public:
    QtPhone(quint16 port, QString name, int team, QString code);

    // The tile to answer with for a round, or -1 to stay silent.
    std::function<int(const QJsonObject &round)> onRound;
    void open();
    void send(const QJsonObject &message);
    // A request written by the link's own table of requests.
    void request(QLatin1StringView type, const QJsonObject &fields);

    QWebSocket &socket() { return m_socket; }
    const QList<QJsonObject> &heard() const { return m_heard; }
    QList<QJsonObject> heard(const QString &type) const;
    QByteArray token() const { return m_token; }
    void setToken(const QByteArray &token) { m_token = token; }

  signals:
    void messageHeard(const QJsonObject &message);

  private:
    void hear(const QString &text);

    quint16 m_port;
    QString m_name;
    int m_team;
    QString m_code;
    QByteArray m_token;
    QWebSocket m_socket;
    QList<QJsonObject> m_heard;
};
