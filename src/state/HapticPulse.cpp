/*
 * Reads the setting anew on each call; if never saved it counts as 1, so pulses start enabled.
 */
#include "state/HapticPulse.h"

#include "platform/audio/Vibration.h"
#include "platform/engine/World.h"
#include "state/PrefKeys.h"

namespace sf {

void HapticPulse(const Object& from) {
    if (Prefs(from).HapticStatus() == 1) from.world().vibration().Vibrate(kHapticPulseMs);
}

}  // namespace sf
