#pragma once
// Work that may take a while, such as parsing a page, done off the window's thread so that the window
// keeps answering; its ending comes back on the event loop, where the rest of the program runs.

#include <functional>
#include <memory>

namespace kestrova {

// Work under way. Dropping it means its ending never comes (the work itself may still finish).
class BackgroundTask {
public:
    virtual ~BackgroundTask() = default;
};

class BackgroundWork {
public:
    virtual ~BackgroundWork() = default;
    // Runs `work` on another thread, then `done` from the event loop, unless the task is dropped first.
    // `work` may use only what outlives this object, or what it holds itself.
    virtual std::unique_ptr<BackgroundTask> run(std::function<void()> work, std::function<void()> done) = 0;
};

} // namespace kestrova
