#pragma once

#include "RawPhone.h"

#include <QJsonObject>
#include <QList>
#include <functional>

// A player's phone over the raw WebSocket frames of RawPhone, so it runs wherever
// sockets do: greeted, it joins with its code, name and team; it answers each round
// through `onRound` and keeps everything it heard.
class RawPlayingPhone {
  public:
    // From `from` when given: another loopback address stands for another device. With
    // `child`, it joins as that child of the class's roster, by tapping its name.
    RawPlayingPhone(quint16 port, QString name, int team, QString code, const QHostAddress &from = QHostAddress(),
                    qint64 child = 0);

    // The tile to answer with for a round, or -1 to stay silent.
    std::function<int(const QJsonObject &round)> onRound;
    bool opened() const { return m_opened; }
    QList<QJsonObject> heard(const QString &type) const;
    // A tap on `tile` for `round`, as the page sends it.
    void answer(int round, int tile);
    // The type of the last message heard, or how the connection ended, for a failure's message.
    QString lastHeardType() const;

  private:
    void hearWhatCame();
    // A request written by the link's own table of requests.
    void send(QLatin1StringView type, const QJsonObject &fields);

    RawPhone m_phone;
    QString m_name;
    int m_team;
    QString m_code;
    qint64 m_child = 0;
    bool m_opened = false;
    QList<QJsonObject> m_heard;
};
