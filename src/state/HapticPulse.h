#pragma once
// The gameplay vibration: one pulse of kHapticPulseMs at the device's
// default strength, only while the "HapticStatus" setting reads 1.
namespace sf {

class Object;

inline constexpr int kHapticPulseMs = 30;
// On the device of the game `from` belongs to.
void HapticPulse(const Object& from);

}  // namespace sf
