#pragma once
// Pages over HTTP: Qt Network does the transfer in the event loop the program already runs. Redirects
// are followed (at most 5, never from https down to http), compressed bodies are accepted, and a page
// past the time limit or the body limit, or answered with HTTP 429 or 500 and above, is a page that could
// not be loaded, with its reason. A site that throttles (429, 503) is asked again after its pause, three
// tries in all, and no page of the loader starts during the pause.

#include "platform/page_loader.h"

#include <QDeadlineTimer>
#include <QNetworkAccessManager>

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
    QNetworkAccessManager m_network;
    QDeadlineTimer m_pausedUntil{0}; // until when the site asked for a pause; no page starts before
};

} // namespace kestrova
