#pragma once
// The window's event loop as the commands see it: they run on the UI thread and yield at fixed points.

namespace kestrova {

class EventLoop {
public:
    virtual ~EventLoop() = default;
    // Processes the events that are pending now and returns at once.
    virtual void processPendingEvents() = 0;
    // Blocks until an event arrives or the time has passed, then processes what came.
    virtual void waitForEvents(int milliseconds) = 0;
};

} // namespace kestrova
