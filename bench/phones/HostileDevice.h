#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <memory>
#include <vector>

class SeatFlood;
class SoakPhone;

// A hostile device on the class's network, from loopback addresses of its own,
// repeating for a given time what once took the phone server down:
//   churn      connections refused over and over from one address that holds its
//              connections (each read, hung up at once, or left silent)
//   seat flood joins with the code again and again, from one address and from
//              many, with names far too long (SeatFlood.h)
//   pingers    seated phones that ping and never read, with little kept for them
//   hogs       forty addresses, each with as many WebSockets as it may hold,
//              that never join, answer pings, and come back when dropped
// Everything it opens is bounded: a fixed set of phones, at most a few churning
// connections at once, and nothing after its time.
class HostileDevice : public QObject {
    Q_OBJECT
  public:
    HostileDevice(quint16 port, QString code, int seconds, QObject *parent = nullptr);
    ~HostileDevice() override;

    void start();
    // What it did, for the report.
    QString summary() const;

  signals:
    void finished();

  private:
    void churnOnce();
    void startPinger(int index);
    void stop();

    quint16 m_port;
    QString m_code;
    int m_seconds;
    bool m_stopped = false;
    QElapsedTimer m_clock;
    QTimer m_churnTimer;
    QTimer m_pingTimer;
    std::vector<std::unique_ptr<SoakPhone>> m_holders;
    std::vector<std::unique_ptr<SoakPhone>> m_pingers;
    std::vector<QByteArray> m_pingerTokens;
    std::vector<std::unique_ptr<SoakPhone>> m_hogs;
    std::unique_ptr<SeatFlood> m_flood;
    int m_churning = 0;
    int m_churned = 0;
    int m_churnRefused = 0;
    int m_pingerSeated = 0;
    int m_pingersCut = 0;
    int m_hogOpenings = 0;
    int m_hogsOpened = 0;
    int m_hogsEnded = 0;
};
