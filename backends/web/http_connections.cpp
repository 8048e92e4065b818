#include "backends/web/http_connections.h"

#include <QSslSocket>
#include <QTimer>

#include <algorithm>

namespace kestrova {

HttpLease::~HttpLease()
{
    m_connections.release(m_address, m_socket, m_reusable);
}

void HttpLease::reconnect()
{
    HttpConnections::discard(m_socket);
    m_socket = m_connections.connectTo(m_address);
    m_kept = false;
}

HttpWait::~HttpWait()
{
    if (m_queued) m_connections.forget(*this);
}

HttpConnections::~HttpConnections()
{
    for (auto& [name, server] : m_servers)
        for (HttpWait* wait : server.waiting) wait->m_queued = false;
    // The sockets are this object's children and go with it.
}

std::unique_ptr<HttpWait> HttpConnections::ask(const QUrl& address,
                                               std::function<void(std::unique_ptr<HttpLease>)> granted)
{
    auto wait = std::make_unique<HttpWait>(*this, address, std::move(granted));
    const QString server = serverOf(address);
    m_servers[server].waiting.push_back(wait.get());
    serveLater(server);
    return wait;
}

QString HttpConnections::serverOf(const QUrl& address)
{
    const bool secure = address.scheme() == "https";
    return address.scheme() + "://" + address.host(QUrl::FullyEncoded) + ":" +
           QString::number(address.port(secure ? 443 : 80));
}

QAbstractSocket* HttpConnections::connectTo(const QUrl& address)
{
    const QString host = address.host(QUrl::FullyEncoded);
    if (address.scheme() == "https") {
        auto* socket = new QSslSocket(this);
        socket->connectToHostEncrypted(host, static_cast<quint16>(address.port(443)));
        return socket;
    }
    auto* socket = new QTcpSocket(this);
    socket->connectToHost(host, static_cast<quint16>(address.port(80)));
    return socket;
}

// A kept connection still open with nothing unread on it; nothing when there is none.
QAbstractSocket* HttpConnections::keptConnection(Server& server)
{
    while (!server.idle.empty()) {
        QAbstractSocket* socket = server.idle.back();
        server.idle.pop_back();
        if (socket->state() == QAbstractSocket::ConnectedState && socket->bytesAvailable() == 0)
            return socket;
        discard(socket);
    }
    return nullptr;
}

void HttpConnections::release(const QUrl& address, QAbstractSocket* socket, bool reusable)
{
    const QString name = serverOf(address);
    Server& server = m_servers[name];
    --server.busy;
    if (socket && reusable && socket->state() == QAbstractSocket::ConnectedState) {
        socket->disconnect(); // from the page that used it
        server.idle.push_back(socket);
    } else {
        discard(socket);
    }
    serveLater(name);
}

void HttpConnections::forget(HttpWait& wait)
{
    for (auto& [name, server] : m_servers) {
        auto& waiting = server.waiting;
        waiting.erase(std::remove(waiting.begin(), waiting.end(), &wait), waiting.end());
    }
}

// From the event loop, so that a page is never granted a connection inside another page's callback.
void HttpConnections::serveLater(const QString& server)
{
    QTimer::singleShot(0, this, [this, server] { serve(server); });
}

void HttpConnections::serve(const QString& name)
{
    Server& server = m_servers[name];
    while (server.busy < kPerServer && !server.waiting.empty()) {
        HttpWait* wait = server.waiting.front();
        server.waiting.pop_front();
        wait->m_queued = false;
        QAbstractSocket* kept = keptConnection(server);
        QAbstractSocket* socket = kept ? kept : connectTo(wait->m_address);
        ++server.busy;
        // The callback may drop other waits, and this one: take what it needs first.
        auto granted = std::move(wait->m_granted);
        granted(std::make_unique<HttpLease>(*this, wait->m_address, socket, kept != nullptr));
    }
}

// Deleted from the event loop: this may run inside one of the socket's own signals.
void HttpConnections::discard(QAbstractSocket* socket)
{
    if (!socket) return;
    socket->disconnect();
    socket->abort();
    socket->deleteLater();
}

} // namespace kestrova
