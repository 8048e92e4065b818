#include "backends/web/qt_connection_probe.h"

#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>

namespace kestrova {

bool QtConnectionProbe::connects(const std::string& host, int port, int milliseconds)
{
    if (port < 1 || port > 65535) return false;
    QTcpSocket socket;
    QEventLoop wait;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &wait, &QEventLoop::quit);
    QObject::connect(&socket, &QTcpSocket::connected, &wait, &QEventLoop::quit);
    QObject::connect(&socket, &QTcpSocket::errorOccurred, &wait, &QEventLoop::quit);
    socket.connectToHost(QString::fromStdString(host), static_cast<quint16>(port));
    limit.start(milliseconds);
    if (socket.state() != QAbstractSocket::ConnectedState &&
        socket.state() != QAbstractSocket::UnconnectedState)
        wait.exec();
    const bool connected = socket.state() == QAbstractSocket::ConnectedState;
    socket.abort();
    return connected;
}

} // namespace kestrova
