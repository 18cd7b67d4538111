#pragma once

#include <QObject>
#include <QWebSocket>
#include <memory>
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

  signals:
    void allWelcomed();
    void roundHeard(int round);

  private:
    std::vector<std::unique_ptr<QWebSocket>> m_phones;
    int m_welcomed = 0;
    int m_lastRound = 0;
};
