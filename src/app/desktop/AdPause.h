#pragma once
// The game stands still while a full-screen ad covers it, as a phone app
// does: game time is scaled to 0 for as long as the ad shows (service time,
// which the ad's own countdown runs on, goes on). When the ad goes, the
// time scale comes back, unless the game set one of its own meanwhile
// (the app-open ad's close does).
#include "platform/engine/Time.h"

namespace sf {

class AdPause {
public:
    // Once a frame, before the tick: whether an ad is on screen now.
    void Update(bool adShowing, Time& time);
    bool paused() const { return paused_; }

private:
    bool paused_ = false;
    float saved_ = 1;
};

}  // namespace sf
