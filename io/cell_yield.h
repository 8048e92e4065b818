#pragma once
// Lets the window process its pending events once every so many cells of an export, so a long table
// keeps the window responsive without paying for the event loop after every cell.

#include "platform/event_loop.h"

namespace kestrova {

class CellYield {
public:
    static constexpr int kCellsPerYield = 4096;

    explicit CellYield(EventLoop* events) : m_events(events) {}
    void cell()
    {
        if (m_events && ++m_cells % kCellsPerYield == 0) m_events->processPendingEvents();
    }

private:
    EventLoop* m_events;
    long long m_cells = 0;
};

} // namespace kestrova
