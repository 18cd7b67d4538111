#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <vector>

class SoakPhone;

// Joins with the class's code again and again, as a device after seats would: two
// phones from one address and one from each of many more, every join with a name
// far past the limit. Each phone hangs up once it hears its welcome or refusal (one
// join in three without waiting for either) and comes back for another seat.
// Bounded: a fixed set of phones, each back only after a pause, none after stop().
class SeatFlood : public QObject {
    Q_OBJECT
  public:
    SeatFlood(quint16 port, QString code, QObject *parent = nullptr);
    ~SeatFlood() override;

    void start();
    void stop();
    // What it did, for the report.
    QString summary() const;

  private:
    void addPhone(int address);
    QString longName();

    quint16 m_port;
    QString m_code;
    bool m_stopped = false;
    std::vector<std::unique_ptr<SoakPhone>> m_phones;
    int m_joins = 0;
    int m_hungUpEarly = 0;
    int m_welcomed = 0;
    int m_refusedDeviceFull = 0;
    int m_refusedRoomFull = 0;
    int m_refusedOtherwise = 0;
    int m_endedUnanswered = 0;
};
