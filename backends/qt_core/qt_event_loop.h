#pragma once
// The event loop of the running QCoreApplication (the window's or the batch front end's).

#include "platform/event_loop.h"

namespace kestrova {

class QtEventLoop final : public EventLoop {
public:
    void processPendingEvents() override;
    void waitForEvents(int milliseconds) override;
};

} // namespace kestrova
