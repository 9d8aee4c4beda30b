#pragma once
// The window losing and regaining focus (or a mobile platform sending the
// app to the background and back) as app-state notifications of the
// advertising simulator, as a phone reports the app leaving and returning.
// Only changes are reported: the app starts in the foreground.
#include <SDL.h>

#include "platform/services/AdTypes.h"

namespace sf {

class Services;

class AppStateBridge {
public:
    // Reports to the simulator installed in `services` (the world's, which
    // outlives the bridge), looked up on every report.
    explicit AppStateBridge(const Services& services) : services_(services) {}

    // True when the event changed the app state (and it was reported).
    bool Handle(const SDL_Event& event);
    AppState state() const { return state_; }

private:
    bool Report(AppState state);

    const Services& services_;
    AppState state_ = AppState::Foreground;
};

}  // namespace sf
