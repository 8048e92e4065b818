#pragma once
// The connections pages travel over: at most six at once to one server, as browsers keep, each kept open
// after a complete answer so that the next page to that server need not connect again. A page that finds
// its server's six busy waits its turn, first come first served.

#include <QAbstractSocket>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace kestrova {

class HttpConnections;

// The right to one connection to a server, busy while held. Its socket is connected (a kept one) or
// connecting (a new one, plain or encrypted as the address says).
class HttpLease {
public:
    HttpLease(HttpConnections& connections, QUrl address, QAbstractSocket* socket, bool kept)
        : m_connections(connections), m_address(std::move(address)), m_socket(socket), m_kept(kept)
    {
    }
    ~HttpLease();
    HttpLease(const HttpLease&) = delete;
    HttpLease& operator=(const HttpLease&) = delete;

    QAbstractSocket& socket() const { return *m_socket; }
    // True when the connection carried an earlier page: the server may have closed it meanwhile.
    bool kept() const { return m_kept; }
    // Puts a new connection in place of a kept one the server closed.
    void reconnect();
    // The answer came whole and the connection can carry another: it is kept when the lease ends.
    void keepConnection() { m_reusable = true; }

private:
    HttpConnections& m_connections;
    QUrl m_address;
    QPointer<QAbstractSocket> m_socket;
    bool m_kept;
    bool m_reusable = false;
};

// A page waiting for a connection; dropping it gives up its place.
class HttpWait {
public:
    HttpWait(HttpConnections& connections, QUrl address,
             std::function<void(std::unique_ptr<HttpLease>)> granted)
        : m_connections(connections), m_address(std::move(address)), m_granted(std::move(granted))
    {
    }
    ~HttpWait();
    HttpWait(const HttpWait&) = delete;
    HttpWait& operator=(const HttpWait&) = delete;

private:
    friend class HttpConnections;
    HttpConnections& m_connections;
    QUrl m_address;
    std::function<void(std::unique_ptr<HttpLease>)> m_granted;
    bool m_queued = true;
};

class HttpConnections final : public QObject {
public:
    static constexpr int kPerServer = 6;

    ~HttpConnections() override;

    // `granted` comes from the event loop, never from inside this call: soon when the address's server
    // has a free place, once one frees otherwise.
    std::unique_ptr<HttpWait> ask(const QUrl& address,
                                  std::function<void(std::unique_ptr<HttpLease>)> granted);

private:
    friend class HttpLease;
    friend class HttpWait;

    struct Server {
        int busy = 0;
        std::vector<QAbstractSocket*> idle;
        std::deque<HttpWait*> waiting;
    };

    static QString serverOf(const QUrl& address);
    QAbstractSocket* connectTo(const QUrl& address);
    static QAbstractSocket* keptConnection(Server& server);
    void release(const QUrl& address, QAbstractSocket* socket, bool reusable);
    void forget(HttpWait& wait);
    void serveLater(const QString& server);
    void serve(const QString& server);
    static void discard(QAbstractSocket* socket);

    std::map<QString, Server> m_servers; // by "scheme://host:port"
};

} // namespace kestrova
