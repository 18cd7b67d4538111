#pragma once

#include <QTcpServer>

// Hands out sockets without Qt's read and write buffers. A buffered socket keeps
// a 16 KB read block and a 32 KB write block allocated once it has been used, which
// is most of a phone's memory for a few hundred bytes of handshake and a few
// messages a minute. Unbuffered, reads come straight from the system and a write
// is buffered only for what the system would not take at once.
class UnbufferedTcpServer : public QTcpServer {
    Q_OBJECT
  public:
    using QTcpServer::QTcpServer;

  protected:
    void incomingConnection(qintptr descriptor) override;
};
