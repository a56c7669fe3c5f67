#include "merge/core/stopsignals.h"

#include <array>
#include <csignal>

namespace {

constexpr std::array kSignals{SIGTERM, SIGINT, SIGHUP};

// The first signal that came during the run, 0 for none.
volatile std::sig_atomic_t requested = 0;
// Guards in place; only the outermost one installs and restores (runs are on one thread).
int depth = 0;
std::array<struct sigaction, kSignals.size()> previous{};

extern "C" void onStopSignal(int number) {
    if (requested == 0)
        requested = number;
}

} // namespace

RunSignalGuard::RunSignalGuard() {
    if (depth++ > 0)
        return;
    requested = 0;
    struct sigaction action = {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < kSignals.size(); ++i) {
        ::sigaction(kSignals[i], nullptr, &previous[i]);
        // A signal the process ignores (SIGHUP under nohup, SIGINT of a background job) stays
        // ignored.
        if (previous[i].sa_handler != SIG_IGN)
            ::sigaction(kSignals[i], &action, nullptr);
    }
}

RunSignalGuard::~RunSignalGuard() {
    if (--depth > 0)
        return;
    for (size_t i = 0; i < kSignals.size(); ++i)
        if (previous[i].sa_handler != SIG_IGN)
            ::sigaction(kSignals[i], &previous[i], nullptr);
    const int number = requested;
    requested = 0;
    if (number != 0)
        std::raise(number);
}

bool RunSignalGuard::stopRequested() {
    return requested != 0;
}
