// A self-closing panel: 3 s of real time after each opening, also while
// the game is paused, each opening with a full time of its own.
#include <gtest/gtest.h>

#include "platform/scene/SceneObject.h"
#include "tests/game/StateTestSupport.h"
#include "util/AutoClose.h"

namespace sf {
namespace {

class AutoCloseTest : public GameTest {
protected:
    AutoCloseTest() {
        panel = scene().CreateObject("Panel");
        panel->AddComponent<AutoClose>();
        panel->SetActive(false);
    }
    // Runs `seconds` of frames; true when the panel is still open.
    bool OpenAfter(double seconds) {
        engine().Run(static_cast<int>(seconds * 60 + 0.5));
        return panel->activeSelf();
    }
    SceneObject* panel = nullptr;
};

TEST_F(AutoCloseTest, ClosesThreeSecondsAfterEachOpening) {
    panel->SetActive(true);
    EXPECT_TRUE(OpenAfter(2.9));
    EXPECT_FALSE(OpenAfter(0.2));
    panel->SetActive(true);
    EXPECT_TRUE(OpenAfter(1.5));
    panel->SetActive(false);  // closed by hand: the next opening starts afresh
    panel->SetActive(true);
    EXPECT_TRUE(OpenAfter(2.9)) << "a closed-by-hand opening's timer does not carry over";
    EXPECT_FALSE(OpenAfter(0.2));
}

TEST_F(AutoCloseTest, ClosesWhileTheGameIsPaused) {
    world().time.timeScale = 0;
    panel->SetActive(true);
    EXPECT_TRUE(OpenAfter(2.9));
    EXPECT_FALSE(OpenAfter(0.2));
}

}  // namespace
}  // namespace sf
