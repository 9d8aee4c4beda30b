#include "app/headless/StopSignals.h"

#include <pthread.h>

#include <ctime>

namespace sf::app {

StopSignals::StopSignals() {
    sigemptyset(&stop_);
    sigaddset(&stop_, SIGTERM);
    sigaddset(&stop_, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stop_, &previous_);
}

StopSignals::~StopSignals() {
    // One that came in after the last poll is delivered as usual on unblock.
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

int StopSignals::Take() {
    const timespec now{0, 0};
    const int sig = sigtimedwait(&stop_, nullptr, &now);
    return sig > 0 ? sig : 0;
}

}  // namespace sf::app
