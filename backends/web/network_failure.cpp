/*
 * Turns a Qt socket error into a short phrase a user can read. Related errors share one phrase:
 * the three TLS errors, the network and temporary errors, and the six proxy errors.
 */
#include "backends/web/network_failure.h"

namespace kestrova {

std::string describeNetworkFailure(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return "connection refused";
    case QAbstractSocket::RemoteHostClosedError:
        return "the server closed the connection";
    case QAbstractSocket::HostNotFoundError:
        return "host not found";
    case QAbstractSocket::SocketTimeoutError:
        return "time limit reached";
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::SslInvalidUserDataError:
        return "secure connection failed";
    case QAbstractSocket::NetworkError:
    case QAbstractSocket::TemporaryError:
        return "no network";
    case QAbstractSocket::ProxyConnectionRefusedError:
    case QAbstractSocket::ProxyNotFoundError:
    case QAbstractSocket::ProxyConnectionClosedError:
    case QAbstractSocket::ProxyConnectionTimeoutError:
    case QAbstractSocket::ProxyAuthenticationRequiredError:
    case QAbstractSocket::ProxyProtocolError:
        return "proxy unreachable";
    // Any error not named above, such as an unknown socket error, gets this general phrase.
    default:
        return "transfer failed";
    }
}

} // namespace kestrova
