#pragma once
// SIGINT, SIGTERM and SIGHUP handled in one place: a handler that only notes the signal, installed for the
// whole process before any thread starts, so that no thread ends the program with the default action and
// the run stops itself at its next look, cleaning up as it goes. One instance a process.

#include "platform/termination.h"

namespace kestrova {

class TerminationSignals final : public Termination {
public:
    TerminationSignals();
    ~TerminationSignals() override; // the default actions come back
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    std::optional<int> requested() const override;
};

} // namespace kestrova
