#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

class PhoneRoom;
class SoakPhone;

// Children who arrive late while a crowd fills the room with seats it hangs up on:
// every few seconds one joins from an address of its own, on the laptop's side, and
// hangs up once it hears its welcome or refusal. The crowd's seats never answered, so
// a latecomer is seated however full the room is. Bounded: one phone at a time, each
// given a few seconds, none after stop().
class Latecomers : public QObject {
    Q_OBJECT
  public:
    Latecomers(quint16 port, const PhoneRoom &room, QObject *parent = nullptr);
    ~Latecomers() override;

    void start();
    void stop();
    // Every latecomer was seated, some into a full room.
    bool held() const { return m_welcomed > 0 && m_welcomed == m_tried && m_intoFullRoom > 0; }
    // What happened, for the report.
    QString summary() const;

  private:
    void next();
    void done();

    quint16 m_port;
    const PhoneRoom &m_room;
    QTimer m_every;
    QTimer m_giveUp;
    std::unique_ptr<SoakPhone> m_phone;
    bool m_stopped = true;
    int m_tried = 0;
    int m_welcomed = 0;
    int m_intoFullRoom = 0;
    int m_refusedFull = 0;
    int m_unanswered = 0;
};
