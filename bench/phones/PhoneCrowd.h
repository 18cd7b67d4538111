#pragma once

#include <QHash>
#include <QObject>
#include <QWebSocket>
#include <memory>
#include <random>
#include <vector>

// Phones for the figures: Qt's WebSocket client, each joining with its own nickname
// and then idle, answering the round it is told to by the figure.
class PhoneCrowd : public QObject {
    Q_OBJECT
  public:
    PhoneCrowd(quint16 port, const QString &code, int count);
    int welcomed() const { return m_welcomed; }
    QWebSocket &phone(int index) { return *m_phones[std::size_t(index)]; }
    int lastRound() const { return m_lastRound; }
    // How many messages of `type` the whole crowd has heard.
    int heard(const QString &type) const { return m_heard.value(type); }
    // From now on every phone answers each word played each on their own by itself,
    // a covered tile drawn at random, a random time up to `withinMs` after hearing it.
    void answerEveryWord(int withinMs) { m_answerWithinMs = withinMs; }
    // The answer a phone sends for `round`: flushed at once, as a tap is.
    void answer(int phone, int round, int tile);

  signals:
    void allWelcomed();
    void roundHeard(int round);

  private:
    std::vector<std::unique_ptr<QWebSocket>> m_phones;
    int m_welcomed = 0;
    int m_lastRound = 0;
    QHash<QString, int> m_heard;
    int m_answerWithinMs = -1;
    std::mt19937 m_random{2026};
};
