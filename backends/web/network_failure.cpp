#include "backends/web/network_failure.h"

namespace kestrova {

std::string describeNetworkFailure(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return "connection refused";
    case QNetworkReply::RemoteHostClosedError:
        return "the server closed the connection";
    case QNetworkReply::HostNotFoundError:
        return "host not found";
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
        return "time limit reached";
    case QNetworkReply::SslHandshakeFailedError:
        return "secure connection failed";
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return "no network";
    case QNetworkReply::TooManyRedirectsError:
        return "too many redirects";
    case QNetworkReply::InsecureRedirectError:
        return "redirect from https to http refused";
    case QNetworkReply::ProtocolUnknownError:
        return "redirect to an unsupported address";
    case QNetworkReply::NoError:
        return "unexpected answer";
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
        return "proxy unreachable";
    default:
        return "transfer failed";
    }
}

bool pageArrived(int httpStatus, QNetworkReply::NetworkError error)
{
    if (httpStatus < 100 || httpStatus >= 500 || (httpStatus >= 300 && httpStatus < 400)) return false;
    return error == QNetworkReply::NoError || error >= QNetworkReply::ContentAccessDenied;
}

} // namespace kestrova
