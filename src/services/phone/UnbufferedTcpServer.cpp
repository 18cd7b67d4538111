#include "services/phone/UnbufferedTcpServer.h"

#include <QNetworkProxy>
#include <QTcpSocket>

void UnbufferedTcpServer::incomingConnection(qintptr descriptor)
{
    auto *socket = new QTcpSocket(this);
    // An accepted connection has no proxy; without this each one would ask the system's.
    socket->setProxy(QNetworkProxy::NoProxy);
    // Qt reads the Unbuffered mode of a TCP socket only from connectToHost, and
    // keeps it through abort(). An empty host name connects nowhere: its lookup
    // fails at once and is abandoned. The socket then takes the accepted descriptor.
    socket->connectToHost(QString(), 0, QIODevice::ReadWrite | QIODevice::Unbuffered);
    socket->abort();
    // As Qt's own server does, a socket that failed to take the descriptor is still
    // handed on: it is not connected, and the deadline for an unfinished request ends it.
    socket->setSocketDescriptor(descriptor, QAbstractSocket::ConnectedState,
                                QIODevice::ReadWrite | QIODevice::Unbuffered);
    addPendingConnection(socket);
}
