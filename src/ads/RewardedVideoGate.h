#pragma once
// The sequence every watch-a-video button follows:
//   1. the device has no internet reachability at all: raise
//      a_ShowGenericPanel(true, false) (the no-internet panel) and stop;
//   2. the game's AdMediationManager has a rewarded video available: show it;
//   3. otherwise raise a_ShowGenericPanel(false, true) (the no-video panel).
// Returns at once. `onReward` runs later, and only if the viewer earns the
// reward: on the main thread, posted through the game's main-thread queue,
// in a frame after the SDK reported the reward, at most once, and only
// while `caller` (the button's component, which names the game) still lives.
// A caller's reward action may therefore touch its own component directly:
//   RewardedVideoGate(*this, [this] { GiveCoinsReward(100); });
#include <functional>

namespace sf {

class Component;

void RewardedVideoGate(Component& caller, std::function<void()> onReward);

}  // namespace sf
