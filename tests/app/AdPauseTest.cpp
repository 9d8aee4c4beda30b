// Game time stands still while an ad covers the window, and comes back as
// it was, unless the game chose a time scale of its own meanwhile.
#include <gtest/gtest.h>

#include "app/desktop/AdPause.h"

namespace sf {
namespace {

TEST(AdPause, StopsGameTimeForTheAdAndGivesItBack) {
    Time time;
    time.timeScale = 0.5f;
    AdPause pause;
    pause.Update(false, time);
    EXPECT_EQ(time.timeScale, 0.5f);
    pause.Update(true, time);
    EXPECT_EQ(time.timeScale, 0.0f);
    pause.Update(true, time);
    EXPECT_EQ(time.timeScale, 0.0f);
    pause.Update(false, time);
    EXPECT_EQ(time.timeScale, 0.5f);
    EXPECT_FALSE(pause.paused());
}

TEST(AdPause, KeepsATimeScaleTheGameSetDuringTheAd) {
    Time time;
    AdPause pause;
    pause.Update(true, time);
    time.timeScale = 1;  // the app-open ad's close sets it
    pause.Update(false, time);
    EXPECT_EQ(time.timeScale, 1.0f);
    time.timeScale = 0.25f;
    pause.Update(true, time);
    time.timeScale = 2;
    pause.Update(false, time);
    EXPECT_EQ(time.timeScale, 2.0f);
}

}  // namespace
}  // namespace sf
