#pragma once
// The gameplay vibration: one pulse of kHapticPulseMs at the device's
// default strength, only while the "HapticStatus" setting reads 1.
namespace sf {

inline constexpr int kHapticPulseMs = 30;
void HapticPulse();

}  // namespace sf
