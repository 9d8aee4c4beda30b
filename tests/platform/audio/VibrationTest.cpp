#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/Vibration.h"
#include "platform/engine/Time.h"

namespace sf {
namespace {

class VibrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vibration::Clear();
        Time::Reset();
    }
    void TearDown() override {
        Vibration::SetDevice({});
        Vibration::Clear();
    }
};

TEST_F(VibrationTest, RecordsPulsesWithEngineTimeAndHandsThemToTheDevice) {
    std::vector<int> felt;
    Vibration::SetDevice([&](const VibrationPulse& p) { felt.push_back(p.durationMs); });
    Time::unscaledTime = 2.0;
    Vibration::Vibrate(30);
    Vibration::Vibrate({100, 30, 200, 50});
    const auto pulses = Vibration::Pulses();
    ASSERT_EQ(pulses.size(), 3u);
    EXPECT_DOUBLE_EQ(pulses[0].atSeconds, 2.0);
    EXPECT_EQ(pulses[0].durationMs, 30);
    EXPECT_DOUBLE_EQ(pulses[1].atSeconds, 2.1);
    EXPECT_DOUBLE_EQ(pulses[2].atSeconds, 2.33);
    EXPECT_EQ(pulses[2].durationMs, 50);
    EXPECT_EQ(felt, (std::vector<int>{30, 30, 50}));
}

TEST_F(VibrationTest, IgnoresEmptyAndInvalidRequests) {
    Vibration::Vibrate(0);
    Vibration::Vibrate(-5);
    Vibration::Vibrate({});
    Vibration::Vibrate({10, -30});
    Vibration::Vibrate({10, 0, 10});
    EXPECT_TRUE(Vibration::Pulses().empty());
}

}  // namespace
}  // namespace sf
