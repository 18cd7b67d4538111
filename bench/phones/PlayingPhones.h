#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <random>
#include <vector>

class SoakPhone;

// A class of phones playing, each from its own loopback address: each joins, now
// and then taps a covered tile of the round, and counts the lists it hears at the
// end of each game. A phone that is dropped comes back with its seat's token.
class PlayingPhones : public QObject {
    Q_OBJECT
  public:
    PlayingPhones(quint16 port, QString code, int count, QObject *parent = nullptr);
    ~PlayingPhones() override;

    // "welcomed W lists MIN MAX drops D largest B lines L": how many have a seat, the
    // fewest and most lists any phone heard since its first welcome, how often one
    // was dropped, and the largest list any phone heard, in bytes and in lines.
    QString report() const;

  private:
    struct Player;
    void listen(Player &player, int index);

    quint16 m_port;
    QString m_code;
    std::mt19937 m_random{2026};
    std::vector<std::unique_ptr<Player>> m_players;
    qsizetype m_largestList = 0;
    qsizetype m_mostLines = 0;
};
