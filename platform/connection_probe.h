#pragma once
// Whether a host answers on a port: what the start-up check asks of the network besides ping.

#include <string>

namespace kestrova {

class ConnectionProbe {
public:
    virtual ~ConnectionProbe() = default;
    // True when a TCP connection to the port opens within the time. The window's events are processed
    // while it waits.
    [[nodiscard]] virtual bool connects(const std::string& host, int port, int milliseconds) = 0;
};

} // namespace kestrova
