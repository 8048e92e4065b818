#pragma once
// Background work on a pool of Qt threads, one for each core; endings come back through the event loop
// of the thread that made this object. Its destruction waits for the work under way.

#include "platform/background_work.h"

#include <QObject>
#include <QThreadPool>

namespace kestrova {

class QtBackgroundWork final : public BackgroundWork {
public:
    QtBackgroundWork() = default;
    ~QtBackgroundWork() override;
    std::unique_ptr<BackgroundTask> run(std::function<void()> work, std::function<void()> done) override;

private:
    QObject m_home; // lives on the event loop's thread: endings are delivered to it
    QThreadPool m_threads;
};

} // namespace kestrova
