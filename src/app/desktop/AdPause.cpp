/*
 * Saves the time scale when an ad appears, then restores it afterwards only if it is still zero.
 */
#include "app/desktop/AdPause.h"

namespace sf {

void AdPause::Update(bool adShowing, Time& time) {
    if (adShowing && !paused_) {
        saved_ = time.timeScale;
        time.timeScale = 0;
        paused_ = true;
    } else if (!adShowing && paused_) {
        if (time.timeScale == 0) time.timeScale = saved_;
        paused_ = false;
    }
}

}  // namespace sf
