#pragma once
// Page documents over HTTP: Qt Network does the transfer in the event loop the program already runs,
// gumbo parses the body. Redirects are followed (at most 5, never from https down to http), compressed
// bodies are accepted, and a page past the time limit or the body limit counts as not loaded.

#include "platform/html_document.h"

#include <memory>
#include <string>

namespace kestrova {

struct WebOptions {
    int timeLimitMilliseconds = 30'000;
    long long bodyLimitBytes = 8LL * 1024 * 1024; // after decompression
    std::string userAgent = "Kestrova/1.0";
};

class WebDocumentFactory final : public HtmlDocumentFactory {
public:
    explicit WebDocumentFactory(WebOptions options = {}) : m_options(std::move(options)) {}
    std::unique_ptr<HostDocument> createHostDocument() override;

private:
    WebOptions m_options;
};

} // namespace kestrova
