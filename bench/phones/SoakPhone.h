#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QJsonObject>
#include <QObject>
#include <QTcpSocket>

// A device speaking WebSocket frames over its own socket, from a loopback address
// of its own, so that each stands for another phone on the network. It answers
// pings unless told to stop reading, and hands on every text message it hears.
class SoakPhone : public QObject {
    Q_OBJECT
  public:
    SoakPhone(const QHostAddress &from, quint16 port, QObject *parent = nullptr);

    void open();
    bool isOpen() const { return m_open; }
    void sendText(const QJsonObject &message);
    void sendPing(const QByteArray &payload);
    // From now on nothing more is read: what the server sends piles up with it.
    void stopReading();
    // From the next open() on, the system keeps little for this phone and the laptop
    // sends it segments of a Wi-Fi's size, so that a phone that stops reading fills
    // up as soon as on a real network: on loopback the laptop's system would
    // otherwise take megabytes for it before the server's own limit is reached.
    void keepLittle() { m_keepLittle = true; }
    void close() { m_socket.abort(); }
    // What was written goes to the system first; then the socket is gone at once,
    // without waiting for any answer.
    void hangUpNow();

  signals:
    void opened();
    void textReceived(const QJsonObject &message);
    // Refused, cut or closed: the socket is done.
    void ended();

  private:
    void readIncoming();
    void finish();
    void sendFrame(quint8 first, const QByteArray &payload);

    QHostAddress m_from;
    quint16 m_port;
    QTcpSocket m_socket;
    QByteArray m_received;
    bool m_open = false;
    bool m_reading = true;
    bool m_ended = false;
    bool m_keepLittle = false;
};
