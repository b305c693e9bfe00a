/*
 * Records the first stop signal in a flag that the main loop polls, so that the shutdown work runs
 * outside the signal handler.
 */
#include "signals.h"

#include <csignal>
#include <initializer_list>

namespace rollwick {

namespace {

volatile std::sig_atomic_t g_stop = 0;

void OnStop(int signal) {
    if (g_stop) {
        std::signal(signal, SIG_DFL);
        // The signal is blocked while its handler runs, so this one takes effect on return.
        std::raise(signal);
        return;
    }
    g_stop = signal;
}

}  // namespace

void InstallStopSignals() {
    struct sigaction action {};
    action.sa_handler = OnStop;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT}) sigaction(signal, &action, nullptr);
}

int StopSignal() { return g_stop; }

}  // namespace rollwick
