#include "backends/posix/termination_signals.h"

#include <csignal>

namespace kestrova {

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

// What a signal handler may touch: one lock-free flag, written by the handler, read by the run.
volatile std::sig_atomic_t g_requested = 0;

extern "C" void noteSignal(int signal)
{
    if (g_requested == 0) g_requested = signal;
}

} // namespace

TerminationSignals::TerminationSignals()
{
    g_requested = 0;
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : kSignals) sigaction(signal, &action, nullptr);
    sigset_t unblocked;
    sigemptyset(&unblocked);
    for (int signal : kSignals) sigaddset(&unblocked, signal);
    pthread_sigmask(SIG_UNBLOCK, &unblocked, nullptr);
}

TerminationSignals::~TerminationSignals()
{
    for (int signal : kSignals) std::signal(signal, SIG_DFL);
}

std::optional<int> TerminationSignals::requested() const
{
    const int signal = g_requested;
    if (signal == 0) return std::nullopt;
    return signal;
}

} // namespace kestrova
