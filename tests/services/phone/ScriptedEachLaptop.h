#pragma once

#include "services/phone/PhoneServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <gtest/gtest.h>

// The laptop's side on loopback with the room replaced by the test: the real server
// serves the page, and the messages a class playing each on their own would hear are
// sent when the test says. Whoever joins or rejoins is seated at once and hears the
// word in flight again, with the answer taken for it if there was one; everything the
// phones send is kept.
struct ScriptedEachLaptop {
    ScriptedEachLaptop()
    {
        QObject::connect(&server, &PhoneServer::webSocketOpened, &server, [this](int connection, const QString &) {
            send(connection, {{"t", "hello"}, {"teams", QJsonArray()}, {"mode", "each"}});
        });
        QObject::connect(&server, &PhoneServer::textReceived, &server, [this](int connection, const QString &text) {
            const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
            heard.append(message);
            const QString type = message.value("t").toString();
            if (type != "join" && type != "rejoin")
                return;
            seated.insert(connection);
            server.markJoined(connection);
            send(connection, {{"t", "welcome"},
                              {"name", "은혜"},
                              {"team", -1},
                              {"points", points},
                              {"token", "abcdefghijklmnopqrstuvwx"},
                              {"teams", QJsonArray()}});
            if (!wordInFlight.isEmpty()) {
                QJsonObject again = wordInFlight;
                if (answered >= 0)
                    again.insert("answered", answered);
                send(connection, again);
            }
        });
        QObject::connect(&server, &PhoneServer::connectionEnded, &server,
                         [this](int connection) { seated.remove(connection); });
        server.setSweepTimerEnabled(false);
        EXPECT_TRUE(server.start(QHostAddress::LocalHost, 0));
    }

    // The server's last words (connections ending) find nothing of the script.
    ~ScriptedEachLaptop() { QObject::disconnect(&server, nullptr, &server, nullptr); }

    // A word sets off: `covered` tiles 0 … covered − 1, one of `words`.
    void setOff(int word, int covered, int words, int passageMs)
    {
        QJsonArray tiles;
        for (int tile = 0; tile < covered; ++tile)
            tiles.append(tile);
        wordInFlight = {{"t", "round"},   {"round", word}, {"covered", tiles}, {"turn", -1},
                        {"mode", "each"}, {"of", words},   {"ms", passageMs}};
        answered = -1;
        toSeated(wordInFlight);
    }
    void toSeated(const QJsonObject &message)
    {
        for (int connection : std::as_const(seated))
            send(connection, message);
    }
    void send(int connection, const QJsonObject &message)
    {
        server.sendText(connection, QJsonDocument(message).toJson(QJsonDocument::Compact));
    }
    QList<QJsonObject> heardOf(const QString &type) const
    {
        QList<QJsonObject> found;
        for (const QJsonObject &message : heard) {
            if (message.value("t").toString() == type)
                found.append(message);
        }
        return found;
    }

    PhoneServer server;
    QSet<int> seated;
    QList<QJsonObject> heard;
    QJsonObject wordInFlight;
    int answered = -1;
    int points = 0;
};
