#pragma once
// Pages served from memory: for the lookup's own logic where a network would add nothing. A page ends
// after a set number of passes of the event loop, or fails with its reason; a load that is dropped
// first is counted as aborted and never ends.

#include "platform/page_loader.h"
#include "tests/support/scripted.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kestrova::testing {

struct ScriptedPage {
    std::string html;
    int passesUntilDone = 0; // 0: the next pass of the event loop
    std::optional<std::string> failure;
};

class ScriptedPages final : public PageLoader {
public:
    // The pages end as `events` passes; every test event loop of the project is a CountingEventLoop.
    explicit ScriptedPages(CountingEventLoop& events);

    std::unique_ptr<PageLoad> load(const std::string& address, std::function<void(LoadedPage)> done) override;

    std::map<std::string, ScriptedPage> pages; // by address; others get an empty page
    std::vector<std::string> requested;        // addresses, in the order their loads started
    int aborted = 0;                           // loads dropped before they ended
    bool loadFails = false;

private:
    struct Loading;
    void pass();

    std::vector<std::shared_ptr<Loading>> m_loading;
};

} // namespace kestrova::testing
