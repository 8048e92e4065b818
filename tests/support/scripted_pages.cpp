/*
 * Serves scripted pages asynchronously. load records the address, queues a shared Loading that
 * holds a copy of the page, and returns a Load handle. pass, run by the event loop, ends the loads
 * whose count has run out. A Loading lives while either the queue or the handle holds it.
 */
#include "tests/support/scripted_pages.h"

#include "common/failure.h"

namespace kestrova::testing {

struct ScriptedPages::Loading {
    ScriptedPage page;
    std::function<void(LoadedPage)> done;
    bool dropped = false;
};

namespace {

class Load final : public PageLoad {
public:
    Load(std::shared_ptr<void> loading, std::function<void()> onDrop)
        : m_loading(std::move(loading)), m_onDrop(std::move(onDrop))
    {
    }
    ~Load() override { m_onDrop(); }

private:
    std::shared_ptr<void> m_loading;
    std::function<void()> m_onDrop;
};

} // namespace

ScriptedPages::ScriptedPages(CountingEventLoop& events)
{
    events.beforeEvents = [this] { pass(); };
}

std::unique_ptr<PageLoad> ScriptedPages::load(const std::string& address,
                                              std::function<void(LoadedPage)> done)
{
    if (loadFails) throw Failure("Permission denied");
    requested.push_back(address);
    const auto it = pages.find(address);
    auto loading =
        std::make_shared<Loading>(Loading{it == pages.end() ? ScriptedPage{} : it->second, std::move(done)});
    m_loading.push_back(loading);
    // A handle destroyed after its load ended finds done cleared and changes nothing. One
    // destroyed before that marks the load, so the next pass discards it without answering it.
    return std::make_unique<Load>(loading, [this, loading] {
        if (!loading->done) return; // already ended
        loading->dropped = true;
        loading->done = nullptr;
        ++aborted;
    });
}

void ScriptedPages::pass()
{
    std::vector<std::shared_ptr<Loading>> ending;
    for (auto it = m_loading.begin(); it != m_loading.end();) {
        Loading& loading = **it;
        // The count drops on every pass, and the load ends on the first pass that finds it at
        // zero: a count of 0 ends on the next pass, a count of 2 on the third.
        if (!loading.dropped && loading.page.passesUntilDone-- > 0) {
            ++it;
            continue;
        }
        if (!loading.dropped) ending.push_back(*it);
        it = m_loading.erase(it);
    }
    // Callbacks run only after the queue is trimmed, so a callback that starts a new load cannot
    // upset the loop; the new load waits for the next pass.
    for (const std::shared_ptr<Loading>& loading : ending) {
        // done is cleared before the call, so a callback that destroys its own handle is not
        // counted as aborted.
        std::function<void(LoadedPage)> done = std::move(loading->done);
        loading->done = nullptr;
        if (loading->page.failure) {
            done({loading->page.failure, {}, {}});
        } else {
            done({std::nullopt, "text/html; charset=utf-8", loading->page.html});
        }
    }
}

} // namespace kestrova::testing
