#include "state/HapticPulse.h"

#include "platform/audio/Vibration.h"
#include "state/PrefKeys.h"

namespace sf {

void HapticPulse() {
    if (PrefKeys::HapticStatus() == 1) Vibration::Vibrate(kHapticPulseMs);
}

}  // namespace sf
