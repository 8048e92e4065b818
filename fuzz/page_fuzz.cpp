// Page bytes with a Content-Type to a parsed page, and through the classic and the present-day headword
// rules to a row. The first line of the input is the Content-Type.

#include "backends/web/page_bounds.h"
#include "backends/web/page_charset.h"
#include "backends/web/parsed_html.h"
#include "common/error_report.h"
#include "lookup/syllable_lookup.h"
#include "lookup/web_dictionary.h"
#include "tests/support/collecting_target.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using namespace kestrova;

class Page final : public PageDocument {
public:
    explicit Page(const std::string& html) : m_parsed(html) {}
    std::string readyState() const override { return "complete"; }
    ElementCollection getElementsByTagName(std::string_view tag) const override
    {
        return m_parsed.getElementsByTagName(tag);
    }
    std::optional<std::string> loadFailure() const override { return std::nullopt; }
    void close() override {}

private:
    ParsedHtml m_parsed;
};

class OnePage final : public HtmlDocumentFactory, public HostDocument {
public:
    explicit OnePage(std::string html) : m_html(std::move(html)) {}
    std::unique_ptr<HostDocument> createHostDocument() override { return std::make_unique<OnePage>(m_html); }
    void setDesignMode(std::string_view) override {}
    std::unique_ptr<PageDocument> createDocumentFromUrl(const std::string&) override
    {
        return std::make_unique<Page>(m_html);
    }

private:
    std::string m_html;
};

class Quiet final : public EventLoop {
public:
    void processPendingEvents() override {}
    void waitForEvents(int) override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t line = input.find('\n');
    const std::string contentType = line == std::string::npos ? "" : input.substr(0, line);
    const std::string body = line == std::string::npos ? input : input.substr(line + 1);
    const std::string html = decodePage(body, contentType);
    if (!withinBounds(html)) return 0; // a page past the bounds is never parsed
    OnePage pages(html);
    Quiet quiet;
    testing::SilentReporter reporter;
    ErrorTrap trap(reporter, "fuzz");
    testing::CollectingTarget target(1);
    WebDictionary dictionary(pages, quiet, "dict");
    SyllableLookup().run(trap, target, dictionary, 1);
    for (const std::string& row : target.rows) // a headword reaches no table as a line break or an escape
        if (row.find('\n') != std::string::npos || row.find('\x1b') != std::string::npos) std::abort();
    return 0;
}
