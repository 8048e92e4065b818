#include "tests/support/scripted_pages.h"

#include "backends/web/parsed_html.h"
#include "common/failure.h"

namespace kestrova::testing {

namespace {

class Page final : public PageDocument {
public:
    explicit Page(const ScriptedPage& script) : m_script(script), m_parsed(script.html) {}
    std::string readyState() const override
    {
        if (m_script.readyStateThrows) throw Failure("Automation error");
        return m_polls++ < m_script.pollsUntilComplete ? "interactive" : "complete";
    }
    ElementCollection getElementsByTagName(std::string_view tag) const override
    {
        return m_parsed.getElementsByTagName(tag);
    }
    std::optional<std::string> loadFailure() const override { return m_script.failure; }
    void close() override {}

private:
    ScriptedPage m_script;
    ParsedHtml m_parsed;
    mutable int m_polls = 0;
};

class Host final : public HostDocument {
public:
    explicit Host(ScriptedDocuments& owner) : m_owner(owner) {}
    void setDesignMode(std::string_view) override {}
    std::unique_ptr<PageDocument> createDocumentFromUrl(const std::string& address) override
    {
        if (m_owner.creationFails) throw Failure("Permission denied");
        m_owner.requested.push_back(address);
        const auto it = m_owner.pages.find(address);
        return std::make_unique<Page>(it == m_owner.pages.end() ? ScriptedPage{} : it->second);
    }

private:
    ScriptedDocuments& m_owner;
};

} // namespace

std::unique_ptr<HostDocument> ScriptedDocuments::createHostDocument()
{
    return std::make_unique<Host>(*this);
}

} // namespace kestrova::testing
