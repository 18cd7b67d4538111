/*
 * Simulates a class of phones in one process. The constructor opens a SoakPhone per player, each
 * bound to its own 127.0.1.x address. listen attaches the handlers that join or rejoin, now and
 * then answer, tally score lists and reopen after a drop. report folds the per-player tallies,
 * together with the shared largest-list and most-lines peaks, into one line.
 */
#include "PlayingPhones.h"

#include "SoakPhone.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <algorithm>

struct PlayingPhones::Player {
    std::unique_ptr<SoakPhone> phone;
    QString token;
    // Set by the first welcome and never cleared, so any later end of the connection counts as a
    // drop.
    bool seated = false;
    int lists = 0;
    int drops = 0;
};

PlayingPhones::PlayingPhones(quint16 port, QString code, int count, QObject *parent)
    : QObject(parent), m_port(port), m_code(std::move(code))
{
    for (int i = 0; i < count; ++i) {
        // Players live on the heap, so the references listen captures stay valid as the vector
        // grows.
        auto player = std::make_unique<Player>();
        // 127.0.1.1 onwards: another device each, away from the hostile one's addresses.
        player->phone = std::make_unique<SoakPhone>(QHostAddress(QStringLiteral("127.0.1.%1").arg(i + 1)), port);
        listen(*player, i);
        player->phone->open();
        m_players.push_back(std::move(player));
    }
}

PlayingPhones::~PlayingPhones() = default;

void PlayingPhones::listen(Player &player, int index)
{
    SoakPhone *phone = player.phone.get();
    connect(phone, &SoakPhone::textReceived, this, [this, &player, phone, index](const QJsonObject &message) {
        const QString type = message.value("t").toString();
        if (type == QLatin1String("hello")) {
            // Without a token it joins; with one from an earlier welcome it rejoins that seat.
            if (player.token.isEmpty())
                phone->sendText({{"t", "join"}, {"code", m_code}, {"name", QStringLiteral("폰%1").arg(index)}});
            else
                phone->sendText({{"t", "rejoin"}, {"token", player.token}});
        } else if (type == QLatin1String("welcome")) {
            player.token = message.value("token").toString();
            player.seated = true;
        } else if (type == QLatin1String("round")) {
            // One phone in twenty taps a covered tile, right or wrong, as children do.
            const QJsonArray covered = message.value("covered").toArray();
            // About one round message in twenty is answered, with a tile drawn from the covered
            // list by the shared generator.
            if (!covered.isEmpty() && m_random() % 20 == 0) {
                const QJsonValue tile = covered.at(int(m_random() % quint32(covered.size())));
                phone->sendText({{"t", "answer"}, {"round", message.value("round")}, {"tile", tile}});
            }
        } else if (type == QLatin1String("scores")) {
            ++player.lists;
            // As sent: the server writes its messages compact too.
            m_largestList = std::max(m_largestList, QJsonDocument(message).toJson(QJsonDocument::Compact).size());
            m_mostLines = std::max(m_mostLines, message.value("lines").toArray().size());
        }
    });
    connect(phone, &SoakPhone::ended, this, [&player, phone] {
        // Reopens after 500 ms whether or not it was seated.
        player.drops += player.seated ? 1 : 0;
        QTimer::singleShot(500, phone, &SoakPhone::open);
    });
}

QString PlayingPhones::report() const
{
    int welcomed = 0;
    // Starting from the first player's count keeps fewest correct; with no players it reports 0.
    int fewest = m_players.empty() ? 0 : m_players.front()->lists;
    int most = 0;
    int drops = 0;
    for (const auto &player : m_players) {
        welcomed += player->seated ? 1 : 0;
        fewest = std::min(fewest, player->lists);
        most = std::max(most, player->lists);
        drops += player->drops;
    }
    return QStringLiteral("welcomed %1 lists %2 %3 drops %4 largest %5 lines %6")
        .arg(welcomed)
        .arg(fewest)
        .arg(most)
        .arg(drops)
        .arg(m_largestList)
        .arg(m_mostLines);
}
