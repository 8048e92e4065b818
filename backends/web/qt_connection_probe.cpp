/*
 * Checks whether a TCP connection to host and port opens within a time limit, answering Opened,
 * Refused or Undecided. The socket is aborted once the answer is known.
 */
#include "backends/web/qt_connection_probe.h"

#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>

namespace kestrova {

Connection QtConnectionProbe::connect(const std::string& host, int port, int milliseconds)
{
    if (port < 1 || port > 65535) return Connection::Undecided;
    QTcpSocket socket;
    QEventLoop wait;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &wait, &QEventLoop::quit);
    QObject::connect(&socket, &QTcpSocket::connected, &wait, &QEventLoop::quit);
    QObject::connect(&socket, &QTcpSocket::errorOccurred, &wait, &QEventLoop::quit);
    socket.connectToHost(QString::fromStdString(host), static_cast<quint16>(port));
    limit.start(milliseconds);
    // The local loop runs only while the attempt is pending. It quits on connection, on any socket
    // error, or when the single-shot timer fires.
    if (socket.state() != QAbstractSocket::ConnectedState &&
        socket.state() != QAbstractSocket::UnconnectedState)
        wait.exec();
    const bool connected = socket.state() == QAbstractSocket::ConnectedState;
    const QAbstractSocket::SocketError error = socket.error();
    socket.abort();
    if (connected) return Connection::Opened;
    // Only a refusal or a closing peer counts as Refused. A timeout, an unknown host or a bad port
    // stays Undecided.
    const bool refused =
        error == QAbstractSocket::ConnectionRefusedError || error == QAbstractSocket::RemoteHostClosedError;
    return refused ? Connection::Refused : Connection::Undecided;
}

} // namespace kestrova
