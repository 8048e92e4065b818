#include "backends/web/web_page_loader.h"

#include "backends/web/network_failure.h"
#include "common/failure.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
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

// The pause a throttling answer asks for; nothing when it names none that can be read.
std::optional<int> retryAfterMilliseconds(const QByteArray& header)
{
    const QByteArray value = header.trimmed();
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
    WebPage(QNetworkAccessManager& network, const QUrl& address, const WebOptions& options,
            std::function<void(LoadedPage)> done, QDeadlineTimer& pausedUntil)
        : m_network(network), m_address(address), m_options(options), m_limit(options.bodyLimitBytes),
          m_done(std::move(done)), m_pausedUntil(pausedUntil)
    {
        m_deadline.setSingleShot(true);
        connect(&m_deadline, &QTimer::timeout, this, [this] { fail("time limit reached"); });
        m_retry.setSingleShot(true);
        connect(&m_retry, &QTimer::timeout, this, [this] { start(); });
        start();
    }

    ~WebPage() override
    {
        stopTransfer();
        delete m_reply; // outside the reply's own signals, so it can go at once
    }

private:
    void start()
    {
        if (!m_pausedUntil.hasExpired()) { // the site asked for a pause
            m_retry.start(static_cast<int>(m_pausedUntil.remainingTime()));
            return;
        }
        QNetworkRequest request(m_address);
        request.setHeader(QNetworkRequest::UserAgentHeader, QString::fromStdString(m_options.userAgent));
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::NoLessSafeRedirectPolicy);
        request.setMaximumRedirectsAllowed(5);
        ++m_tries;
        m_started = false;
        m_body.clear();
        m_reply = m_network.get(request);
        connect(m_reply, &QNetworkReply::readyRead, this, [this] { takeBody(); });
        connect(m_reply, &QNetworkReply::finished, this, [this] { finish(); });
        // The time limit counts from the transfer's start, not from the request's wait in Qt's queue (at
        // most six connections to a host): with more pages loading at once, the later ones wait their turn.
        // A request that never starts ends after ten limits, so a run cannot hang on it.
        const int limit = m_options.timeLimitMilliseconds;
        const auto startClock = [this, limit] {
            if (!m_started) m_deadline.start(limit);
            m_started = true;
        };
        connect(m_reply, &QNetworkReply::socketStartedConnecting, this, startClock);
        connect(m_reply, &QNetworkReply::requestSent, this, startClock);
        m_deadline.start(limit * 10);
    }

    // A throttling answer: ask again after the pause, while tries remain. True when it will.
    bool retryLater(int status)
    {
        if ((status != 429 && status != 503) || m_tries >= kTries) return false;
        const int backOff = 1000 << (m_tries - 1);
        const int pause = retryAfterMilliseconds(m_reply->rawHeader("Retry-After")).value_or(backOff);
        if (m_pausedUntil.remainingTime() < pause) m_pausedUntil.setRemainingTime(pause);
        stopTransfer();
        m_reply->deleteLater(); // inside its own signal: it goes once the signal is done
        m_reply = nullptr;
        m_retry.start(pause);
        return true;
    }

    void takeBody()
    {
        if (!m_reply || m_ended) return;
        m_body += m_reply->readAll();
        if (m_body.size() > m_limit) fail("page larger than the limit");
    }

    // Qt gives a compressed body it cannot decompress as an empty page, with no error (and drops the
    // Content-Length it could be told by); no dictionary page is empty.
    bool undecompressed() const
    {
        const QByteArray encoding = m_reply->rawHeader("Content-Encoding").trimmed().toLower();
        return !encoding.isEmpty() && encoding != "identity" && m_body.isEmpty();
    }

    // Ends the transfer; safe inside the reply's own signals, where the reply must not be deleted.
    void stopTransfer()
    {
        m_deadline.stop();
        if (!m_reply) return;
        m_reply->disconnect(this);
        // Aborting a finished reply would close its connection, which the next page can reuse.
        if (!m_reply->isFinished()) m_reply->abort();
    }

    // The callback comes last: it may drop this load.
    void end(LoadedPage page)
    {
        if (m_ended) return;
        m_ended = true;
        m_body.clear();
        stopTransfer();
        std::function<void(LoadedPage)> done = std::move(m_done);
        done(std::move(page));
    }

    void fail(std::string reason) { end({std::move(reason), {}, {}}); }

    void finish()
    {
        takeBody();
        if (!m_reply || m_ended) return;
        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QNetworkReply::NetworkError error = m_reply->error();
        if (retryLater(status)) return;
        // A throttled page is a failure, never an answer that the word is not in the dictionary.
        if (status >= 500 || status == 429) return fail("the server answered HTTP " + std::to_string(status));
        if (!pageArrived(status, error)) return fail(describeNetworkFailure(error));
        if (undecompressed()) return fail("the page could not be decompressed");
        // A page that arrived whole has no content error; one that grows past Qt's ratio of compression (a
        // bomb) stops with one, after part of its body may have come.
        if (status < 300 && error != QNetworkReply::NoError)
            return fail("the page could not be decompressed");
        LoadedPage page;
        page.contentType = m_reply->header(QNetworkRequest::ContentTypeHeader).toString().toStdString();
        page.body.assign(m_body.constData(), static_cast<std::size_t>(m_body.size()));
        end(std::move(page));
    }

    QNetworkAccessManager& m_network;
    QUrl m_address;
    const WebOptions& m_options;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_body;
    long long m_limit;
    std::function<void(LoadedPage)> m_done;
    QDeadlineTimer& m_pausedUntil;
    QTimer m_deadline;
    QTimer m_retry;
    int m_tries = 0;
    bool m_started = false;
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
    return std::make_unique<WebPage>(m_network, url, m_options, std::move(done), m_pausedUntil);
}

} // namespace kestrova
