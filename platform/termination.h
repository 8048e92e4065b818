#pragma once
// Whether the program was asked to end (SIGINT, SIGTERM, SIGHUP in the batch front end): a run that hears
// it stops where it is, leaves its output file as it was, and exits with 128 + the signal's number.

#include <optional>

namespace kestrova {

class Termination {
public:
    virtual ~Termination() = default;
    // The signal that asked, once one has.
    [[nodiscard]] virtual std::optional<int> requested() const = 0;
};

} // namespace kestrova
