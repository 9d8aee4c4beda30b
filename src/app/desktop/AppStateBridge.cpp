/*
 * Maps SDL window focus and app lifecycle events to two app states and passes each change to the
 * ads simulator.
 */
#include "app/desktop/AppStateBridge.h"

#include "app/desktop/AdOverlay.h"
#include "platform/services/AdsSimulator.h"

namespace sf {

bool AppStateBridge::Handle(const SDL_Event& e) {
    if (e.type == SDL_WINDOWEVENT) {
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return Report(AppState::Background);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) return Report(AppState::Foreground);
        return false;
    }
    if (e.type == SDL_APP_DIDENTERBACKGROUND) return Report(AppState::Background);
    if (e.type == SDL_APP_DIDENTERFOREGROUND) return Report(AppState::Foreground);
    return false;
}

bool AppStateBridge::Report(AppState s) {
    // Losing focus and then entering the background is one change, so the second event reports
    // nothing.
    if (s == state_) return false;
    state_ = s;
    if (AdsSimulator* ads = AdOverlay::SimulatorIn(services_)) ads->NotifyAppState(s);
    return true;
}

}  // namespace sf
