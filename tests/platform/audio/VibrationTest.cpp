/*
 * Checks that vibration requests become pulses stamped with their own world's unscaled time, and
 * that each pulse goes on to the device callback set for that world. Requests are recorded during
 * the call itself, so the tests read the pulses back without a tick. The engine's clock must
 * therefore be where a test wants it before the request is made.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/Vibration.h"
#include "platform/engine/Engine.h"

namespace sf {
namespace {

class VibrationTest : public ::testing::Test {
protected:
    Engine engine;
    Vibration& vibration = engine.Install<Vibration>();
};

TEST_F(VibrationTest, RecordsPulsesWithEngineTimeAndHandsThemToTheDevice) {
    std::vector<int> felt;
    vibration.SetDevice([&](const VibrationPulse& p) { felt.push_back(p.durationMs); });
    // Setting the clock directly gives exact start times without running frames.
    engine.world().time.unscaledTime = 2.0;
    vibration.Vibrate(30);
    // A pattern alternates wait and pulse, starting with a wait. After 100 ms the first pulse
    // starts at 2.1 and lasts 30 ms; another 200 ms later the second starts at 2.1 + 0.03 + 0.2 =
    // 2.33.
    vibration.Vibrate({100, 30, 200, 50});
    const auto pulses = vibration.Pulses();
    ASSERT_EQ(pulses.size(), 3u);
    EXPECT_DOUBLE_EQ(pulses[0].atSeconds, 2.0);
    EXPECT_EQ(pulses[0].durationMs, 30);
    EXPECT_DOUBLE_EQ(pulses[1].atSeconds, 2.1);
    EXPECT_DOUBLE_EQ(pulses[2].atSeconds, 2.33);
    EXPECT_EQ(pulses[2].durationMs, 50);
    // The device gets the pulses alone, in order, and not the waits between them.
    EXPECT_EQ(felt, (std::vector<int>{30, 30, 50}));
    vibration.Clear();
    EXPECT_TRUE(vibration.Pulses().empty());
}

TEST_F(VibrationTest, PulsesStartAtTheFrameTimeOfTheirWorld) {
    engine.Run(30);  // half a second of 1/60 frames
    vibration.Vibrate(20);
    ASSERT_EQ(vibration.Pulses().size(), 1u);
    EXPECT_DOUBLE_EQ(vibration.Pulses()[0].atSeconds, engine.world().time.unscaledTime);
    EXPECT_NEAR(vibration.Pulses()[0].atSeconds, 0.5, 1e-9);
}

TEST_F(VibrationTest, IgnoresEmptyAndInvalidRequests) {
    vibration.Vibrate(0);
    vibration.Vibrate(-5);
    vibration.Vibrate({});
    vibration.Vibrate({10, -30});
    // The zero-length pulse is dropped, and the last 10 is a wait with no pulse after it.
    vibration.Vibrate({10, 0, 10});
    EXPECT_TRUE(vibration.Pulses().empty());
}

// Two games side by side: a pulse in one is neither recorded nor felt in the other.
TEST_F(VibrationTest, OtherWorldsKeepTheirOwnPulsesAndDevice) {
    Engine other;
    Vibration& otherVibration = other.Install<Vibration>();
    int feltHere = 0, feltThere = 0;
    vibration.SetDevice([&](const VibrationPulse&) { ++feltHere; });
    otherVibration.SetDevice([&](const VibrationPulse&) { ++feltThere; });
    // Only the other world moves, by 6 frames or 0.1 s, so a pulse stamped from this fixture's
    // clock would read 0.
    other.Run(6);
    otherVibration.Vibrate(40);
    EXPECT_TRUE(vibration.Pulses().empty());
    EXPECT_EQ(feltHere, 0);
    ASSERT_EQ(otherVibration.Pulses().size(), 1u);
    EXPECT_NEAR(otherVibration.Pulses()[0].atSeconds, 0.1, 1e-9) << "read from another world's clock";
    EXPECT_EQ(feltThere, 1);
    EXPECT_EQ(&other.world().vibration(), &otherVibration);
}

}  // namespace
}  // namespace sf
