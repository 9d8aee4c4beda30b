#pragma once
// SIGTERM and SIGINT, taken as a request to stop a headless run cleanly:
// its summary and report are still written, and it exits 128 + signal.
// The signals are blocked while this lives and polled, so no handler and
// no process-wide flag are needed. Create it before any thread starts,
// since threads inherit the blocked set.
#include <csignal>

namespace sf::app {

class StopSignals {
  public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The signal that arrived since the last call (taking it), or 0.
    int Take();

  private:
    sigset_t stop_;
    sigset_t previous_;
};

}  // namespace sf::app
