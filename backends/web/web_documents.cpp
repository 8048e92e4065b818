#include "backends/web/web_documents.h"

#include "backends/web/network_failure.h"
#include "backends/web/page_bounds.h"
#include "backends/web/page_charset.h"
#include "backends/web/parsed_html.h"
#include "common/failure.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <optional>

namespace kestrova {

namespace {

class WebPage final : public QObject, public PageDocument {
public:
    WebPage(QNetworkAccessManager& network, const QUrl& address, const WebOptions& options)
        : m_limit(options.bodyLimitBytes)
    {
        QNetworkRequest request(address);
        request.setHeader(QNetworkRequest::UserAgentHeader, QString::fromStdString(options.userAgent));
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::NoLessSafeRedirectPolicy);
        request.setMaximumRedirectsAllowed(5);
        m_reply = network.get(request);
        connect(m_reply, &QNetworkReply::readyRead, this, [this] { takeBody(); });
        connect(m_reply, &QNetworkReply::finished, this, [this] { finish(); });
        // The time limit counts from the transfer's start, not from the request's wait in Qt's queue (at
        // most six connections to a host): with more pages loading at once, the later ones wait their turn.
        // A request that never starts ends after ten limits, so a run cannot hang on it.
        m_deadline.setSingleShot(true);
        connect(&m_deadline, &QTimer::timeout, this, [this] { fail("time limit reached"); });
        const int limit = options.timeLimitMilliseconds;
        const auto startClock = [this, limit] {
            if (!m_started) m_deadline.start(limit);
            m_started = true;
        };
        connect(m_reply, &QNetworkReply::socketStartedConnecting, this, startClock);
        connect(m_reply, &QNetworkReply::requestSent, this, startClock);
        m_deadline.start(limit * 10);
    }

    ~WebPage() override { close(); }

    std::string readyState() const override { return m_parsed || m_failure ? "complete" : "loading"; }

    ElementCollection getElementsByTagName(std::string_view tag) const override
    {
        return m_parsed ? m_parsed->getElementsByTagName(tag) : ElementCollection();
    }

    std::optional<std::string> loadFailure() const override { return m_failure; }

    void close() override
    {
        stopTransfer();
        delete m_reply; // outside the reply's own signals, so it can go at once
        m_reply = nullptr;
    }

private:
    void takeBody()
    {
        if (!m_reply || m_failure) return;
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

    void fail(std::string reason)
    {
        if (m_parsed || m_failure) return;
        m_failure = std::move(reason);
        m_body.clear();
        stopTransfer();
    }

    void finish()
    {
        takeBody();
        if (!m_reply || m_failure) return;
        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QNetworkReply::NetworkError error = m_reply->error();
        if (status >= 500) return fail("the server answered HTTP " + std::to_string(status));
        if (!pageArrived(status, error)) return fail(describeNetworkFailure(error));
        if (undecompressed()) return fail("the page could not be decompressed");
        const std::string contentType =
            m_reply->header(QNetworkRequest::ContentTypeHeader).toString().toStdString();
        stopTransfer();
        const std::string html = decodePage(
            std::string_view(m_body.constData(), static_cast<std::size_t>(m_body.size())), contentType);
        m_body.clear();
        if (!withinBounds(html)) return fail("the page is too complex");
        m_parsed.emplace(html);
    }

    QPointer<QNetworkReply> m_reply;
    QByteArray m_body;
    long long m_limit;
    QTimer m_deadline;
    bool m_started = false;
    std::optional<ParsedHtml> m_parsed;
    std::optional<std::string> m_failure;
};

class WebHost final : public HostDocument {
public:
    explicit WebHost(const WebOptions& options) : m_options(options) {}

    void setDesignMode(std::string_view mode) override
    {
        if (mode != "on" && mode != "off") throw Failure("Invalid argument");
    }

    std::unique_ptr<PageDocument> createDocumentFromUrl(const std::string& address) override
    {
        const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
        if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https") || url.host().isEmpty()) {
            throw Failure("Invalid address: " + address);
        }
        return std::make_unique<WebPage>(m_network, url, m_options);
    }

private:
    WebOptions m_options;
    QNetworkAccessManager m_network;
};

} // namespace

std::unique_ptr<HostDocument> WebDocumentFactory::createHostDocument()
{
    return std::make_unique<WebHost>(m_options);
}

} // namespace kestrova
