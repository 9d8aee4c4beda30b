#pragma once
// The window losing and regaining focus (or a mobile platform sending the
// app to the background and back) as app-state notifications of the
// advertising simulator, as a phone reports the app leaving and returning.
// Only changes are reported: the app starts in the foreground.
#include <SDL.h>

#include "platform/services/AdTypes.h"

namespace sf {

class AppStateBridge {
public:
    // True when the event changed the app state (and it was reported).
    bool Handle(const SDL_Event& event);
    AppState state() const { return state_; }

private:
    bool Report(AppState state);

    AppState state_ = AppState::Foreground;
};

}  // namespace sf
