#include "backends/web/web_page_loader.h"

#include "backends/web/http_response.h"
#include "backends/web/network_failure.h"
#include "common/failure.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QSslSocket>
#include <QTimer>
#include <QUrl>

#include <algorithm>

#include <optional>

namespace kestrova {

namespace {

// A site that throttles (HTTP 429 or 503) is asked again after the pause it names (Retry-After, in seconds
// or as a date, at most a minute) or a short back-off, three tries in all; meanwhile no page of the loader
// starts.
constexpr int kTries = 3;
constexpr int kLongestPauseMilliseconds = 60'000;
constexpr int kMostRedirects = 5;
// No dictionary page's headers come near this; a server that sends more is not sending a page.
constexpr std::size_t kHeaderBytes = 64 * 1024;

// The path and query the request line names.
QByteArray requestTarget(const QUrl& address)
{
    QByteArray target = address.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty()) target = "/";
    if (address.hasQuery()) target += "?" + address.query(QUrl::FullyEncoded).toLatin1();
    return target;
}

// The Host field: the host as the address names it (IPv6 in brackets), and its port unless the usual.
QByteArray hostField(const QUrl& address)
{
    QByteArray host = address.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':')) host = "[" + host + "]";
    if (address.port() != -1) host += ":" + QByteArray::number(address.port());
    return host;
}

// The pause a throttling answer asks for; nothing when it names none that can be read.
std::optional<int> retryAfterMilliseconds(const std::string& header)
{
    const QByteArray value = QByteArray::fromStdString(header).trimmed();
    if (value.isEmpty()) return std::nullopt;
    bool number = false;
    const long long seconds = value.toLongLong(&number);
    if (number)
        return static_cast<int>(std::clamp<long long>(seconds, 0, kLongestPauseMilliseconds / 1000) * 1000);
    const QDateTime at = QDateTime::fromString(QString::fromLatin1(value), Qt::RFC2822Date);
    if (!at.isValid()) return std::nullopt;
    return static_cast<int>(
        std::clamp<qint64>(QDateTime::currentDateTimeUtc().msecsTo(at), 0, kLongestPauseMilliseconds));
}

class WebPage final : public QObject, public PageLoad {
public:
    WebPage(HttpConnections& connections, const QUrl& address, const WebOptions& options,
            std::function<void(LoadedPage)> done, QDeadlineTimer& pausedUntil)
        : m_connections(connections), m_address(address), m_options(options), m_done(std::move(done)),
          m_pausedUntil(pausedUntil)
    {
        m_deadline.setSingleShot(true);
        connect(&m_deadline, &QTimer::timeout, this, [this] { fail("time limit reached"); });
        m_retry.setSingleShot(true);
        connect(&m_retry, &QTimer::timeout, this, [this] { start(); });
        start();
    }

private:
    void start()
    {
        if (!m_pausedUntil.hasExpired()) { // the site asked for a pause
            m_retry.start(static_cast<int>(m_pausedUntil.remainingTime()));
            return;
        }
        ++m_tries;
        // The time limit counts from the connection's start, not from the wait for one (at most six to
        // a server): with more pages loading at once, the later ones wait their turn. A page that never
        // gets a connection ends after ten limits, so a run cannot hang on it.
        m_deadline.start(m_options.timeLimitMilliseconds * 10);
        askForConnection();
    }

    void askForConnection()
    {
        m_wait = m_connections.ask(m_address,
                                   [this](std::unique_ptr<HttpLease> lease) { send(std::move(lease)); });
    }

    void send(std::unique_ptr<HttpLease> lease)
    {
        m_wait.reset();
        if (!m_timed) m_deadline.start(m_options.timeLimitMilliseconds);
        m_timed = true;
        m_lease = std::move(lease);
        m_response = std::make_unique<HttpResponse>(
            HttpLimits{kHeaderBytes, static_cast<std::size_t>(m_options.bodyLimitBytes)});
        QAbstractSocket& socket = m_lease->socket();
        connect(&socket, &QAbstractSocket::readyRead, this, [this] { takeBytes(); });
        connect(&socket, &QAbstractSocket::disconnected, this, [this] { closed(); });
        connect(&socket, &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
            if (error == QAbstractSocket::RemoteHostClosedError) return closed();
            fail(describeNetworkFailure(error));
        });
        if (socket.state() == QAbstractSocket::ConnectedState && m_lease->kept()) return writeRequest();
        auto* encrypted = qobject_cast<QSslSocket*>(&socket);
        if (encrypted)
            connect(encrypted, &QSslSocket::encrypted, this, [this] { writeRequest(); });
        else
            connect(&socket, &QAbstractSocket::connected, this, [this] { writeRequest(); });
    }

    void writeRequest()
    {
        const QByteArray request = "GET " + requestTarget(m_address) +
                                   " HTTP/1.1\r\nHost: " + hostField(m_address) +
                                   "\r\nUser-Agent: " + QByteArray::fromStdString(m_options.userAgent) +
                                   "\r\nAccept: */*\r\nAccept-Encoding: gzip, deflate\r\n"
                                   "Connection: keep-alive\r\n\r\n";
        m_lease->socket().write(request);
    }

    void takeBytes()
    {
        if (m_ended || !m_lease) return;
        const QByteArray bytes = m_lease->socket().readAll();
        m_response->take(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        answered();
    }

    void closed()
    {
        if (m_ended || !m_lease) return;
        takeBytes();
        if (m_ended || !m_lease) return;
        // A kept connection the server closed before answering: the request goes again on a new one.
        if (m_lease->kept() && !m_response->begun()) {
            m_lease->socket().disconnect(this);
            m_lease->reconnect();
            return send(std::move(m_lease));
        }
        m_response->connectionClosed();
        answered();
    }

    void answered()
    {
        switch (m_response->state()) {
        case HttpResponse::State::Failed:
            return fail(m_response->failure());
        case HttpResponse::State::Complete:
            return finish();
        default:
            return;
        }
    }

    // Gives the connection back, kept for the next page when the answer left it fit to carry one.
    void releaseConnection()
    {
        if (!m_lease) return;
        m_lease->socket().disconnect(this);
        if (m_response && m_response->connectionReusable()) m_lease->keepConnection();
        m_lease.reset();
    }

    // A throttling answer: ask again after the pause, while tries remain. True when it will.
    bool retryLater(int status)
    {
        if ((status != 429 && status != 503) || m_tries >= kTries) return false;
        const int backOff = 1000 << (m_tries - 1);
        const int pause = retryAfterMilliseconds(m_response->field("Retry-After")).value_or(backOff);
        if (m_pausedUntil.remainingTime() < pause) m_pausedUntil.setRemainingTime(pause);
        releaseConnection();
        m_deadline.stop();
        m_timed = false;
        m_retry.start(pause);
        return true;
    }

    // A redirect is followed, five at most, never from https down to http. True when it is.
    bool followRedirect(int status)
    {
        const bool redirect =
            status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
        const std::string location = m_response->field("Location");
        if (!redirect || location.empty()) return false;
        if (++m_redirects > kMostRedirects) return fail("too many redirects"), true;
        QUrl next = m_address.resolved(QUrl(QString::fromStdString(location)));
        next.setFragment({});
        if ((next.scheme() != "http" && next.scheme() != "https") || next.host().isEmpty())
            return fail("redirect to an unsupported address"), true;
        if (m_address.scheme() == "https" && next.scheme() == "http")
            return fail("redirect from https to http refused"), true;
        releaseConnection();
        m_address = next;
        askForConnection();
        return true;
    }

    // The callback comes last: it may drop this load.
    void end(LoadedPage page)
    {
        if (m_ended) return;
        m_ended = true;
        m_deadline.stop();
        m_retry.stop();
        m_wait.reset();
        releaseConnection();
        m_response.reset();
        std::function<void(LoadedPage)> done = std::move(m_done);
        done(std::move(page));
    }

    void fail(std::string reason) { end({std::move(reason), {}, {}}); }

    void finish()
    {
        const int status = m_response->status();
        if (retryLater(status) || followRedirect(status)) return;
        // A throttled page is a failure, never an answer that the word is not in the dictionary.
        if (status >= 500 || status == 429) return fail("the server answered HTTP " + std::to_string(status));
        if (status < 200 || (status >= 300 && status < 400)) return fail("unexpected answer");
        LoadedPage page;
        page.contentType = m_response->field("Content-Type");
        page.body = m_response->body();
        end(std::move(page));
    }

    HttpConnections& m_connections;
    QUrl m_address;
    const WebOptions& m_options;
    std::function<void(LoadedPage)> m_done;
    QDeadlineTimer& m_pausedUntil;
    std::unique_ptr<HttpWait> m_wait;
    std::unique_ptr<HttpLease> m_lease;
    std::unique_ptr<HttpResponse> m_response;
    QTimer m_deadline;
    QTimer m_retry;
    int m_tries = 0;
    int m_redirects = 0;
    bool m_timed = false;
    bool m_ended = false;
};

} // namespace

std::unique_ptr<PageLoad> WebPageLoader::load(const std::string& address,
                                              std::function<void(LoadedPage)> done)
{
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https") || url.host().isEmpty()) {
        throw Failure("Invalid address: " + address);
    }
    return std::make_unique<WebPage>(m_connections, url, m_options, std::move(done), m_pausedUntil);
}

} // namespace kestrova
