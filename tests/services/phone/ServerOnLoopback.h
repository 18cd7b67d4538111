#pragma once

#include "RawPhone.h"
#include "services/phone/PhoneServer.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

// A server on loopback whose clock the test moves; sweeps happen when the test says.
struct ServerOnLoopback {
    ServerOnLoopback()
    {
        server.setClock([this] { return now; });
        server.setSweepTimerEnabled(false);
        EXPECT_TRUE(server.start(QHostAddress::LocalHost, 0));
    }
    quint16 port() const { return server.port(); }
    QByteArray host() const { return "127.0.0.1:" + QByteArray::number(port()); }
    QByteArray get(const QByteArray &target, const QByteArray &headers)
    {
        RawPhone phone(port());
        phone.send("GET " + target + " HTTP/1.1\r\n" + headers + "\r\n");
        return phone.readUntilClosed();
    }
    // Sweeps until the server has dropped whatever connections have ended.
    void settle(int connections)
    {
        QSignalSpy ended(&server, &PhoneServer::connectionEnded);
        while (server.connectionCount() > connections && ended.wait(5000)) {
        }
    }

    qint64 now = 0;
    PhoneServer server;
};

// The status code of a close frame at the end of what a phone received, 0 if none.
inline quint16 closeCodeAtEnd(const QByteArray &bytes)
{
    const qsizetype at = bytes.lastIndexOf("\x88\x02");
    if (at < 0 || at + 4 > bytes.size())
        return 0;
    return quint16((quint8(bytes[at + 2]) << 8) | quint8(bytes[at + 3]));
}

// Objects freed with deleteLater are gone once the loop has taken them.
inline void deleteWhatWasLeft()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
