#include "backends/qt_core/qt_background_work.h"

#include <QMetaObject>

#include <atomic>

namespace kestrova {

namespace {

struct Shared {
    std::function<void()> work;
    std::function<void()> done;
    std::atomic<bool> dropped = false;
};

class QtBackgroundTask final : public BackgroundTask {
public:
    explicit QtBackgroundTask(std::shared_ptr<Shared> shared) : m_shared(std::move(shared)) {}
    ~QtBackgroundTask() override { m_shared->dropped = true; }

private:
    std::shared_ptr<Shared> m_shared;
};

} // namespace

QtBackgroundWork::~QtBackgroundWork()
{
    m_threads.waitForDone(); // endings not yet delivered go with m_home
}

std::unique_ptr<BackgroundTask> QtBackgroundWork::run(std::function<void()> work, std::function<void()> done)
{
    auto shared = std::make_shared<Shared>();
    shared->work = std::move(work);
    shared->done = std::move(done);
    QObject* home = &m_home;
    m_threads.start([shared, home] {
        if (!shared->dropped) shared->work();
        shared->work = nullptr;
        // The ending, and what it holds, goes on the event loop's thread, whichever thread lets go last.
        QMetaObject::invokeMethod(
            home,
            [shared] {
                const std::function<void()> ending = std::move(shared->done);
                if (!shared->dropped) ending();
            },
            Qt::QueuedConnection);
    });
    return std::make_unique<QtBackgroundTask>(std::move(shared));
}

} // namespace kestrova
