#pragma once
// The connection probe over a Qt TCP socket, waiting in a local event loop.

#include "platform/connection_probe.h"

namespace kestrova {

class QtConnectionProbe final : public ConnectionProbe {
public:
    Connection connect(const std::string& host, int port, int milliseconds) override;
};

} // namespace kestrova
