#pragma once
// Whether a host answers on a port: what the start-up check asks of the network besides ping.

#include <string>

namespace kestrova {

// What a connection attempt tells: the port answered, the host refused or reset the connection (it is
// there, but nothing serves the port), or nothing decided (no answer in time, a name that did not resolve,
// no route).
enum class Connection { Opened, Refused, Undecided };

class ConnectionProbe {
public:
    virtual ~ConnectionProbe() = default;
    // Tries a TCP connection to the port for at most the time. The window's events are processed while it
    // waits.
    [[nodiscard]] virtual Connection connect(const std::string& host, int port, int milliseconds) = 0;
};

} // namespace kestrova
