#pragma once
// Pages over HTTP/1.1, in the event loop the program already runs, on Qt's sockets (TLS for https, with
// the system's certificates). Qt Network's own client is not used: it reads an answer's headers a byte at
// a time with no bound, on a thread no time limit can stop, so a server sending endless headers held up
// every other page. Here headers past 64 KB end their page at once. Redirects are followed (at most 5,
// never from https down to http), compressed bodies are accepted, and a page past the time limit or the
// body limit, or answered with HTTP 429 or 500 and above, is a page that could not be loaded, with its
// reason. A site that throttles (429, 503) is asked again after its pause, three
// tries in all, and no page of the loader starts during the pause.

#include "backends/web/http_connections.h"
#include "platform/page_loader.h"

#include <QDeadlineTimer>

#include <memory>
#include <string>

namespace kestrova {

struct WebOptions {
    int timeLimitMilliseconds = 30'000;
    long long bodyLimitBytes = 8LL * 1024 * 1024; // after decompression
    std::string userAgent = "Kestrova/1.0";
};

class WebPageLoader final : public PageLoader {
public:
    explicit WebPageLoader(WebOptions options = {}) : m_options(std::move(options)) {}
    std::unique_ptr<PageLoad> load(const std::string& address, std::function<void(LoadedPage)> done) override;

private:
    WebOptions m_options;
    HttpConnections m_connections;
    QDeadlineTimer m_pausedUntil{0}; // until when the site asked for a pause; no page starts before
};

} // namespace kestrova
