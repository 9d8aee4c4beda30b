#include "state/CustomHelper.h"

#include <bit>

namespace sf {

const WaitForSeconds& CustomHelper::GetWait(float waitTime) {
    // Keyed by the bit pattern: exact, and NaN cannot break the map's order.
    auto [it, added] = _wait.try_emplace(std::bit_cast<std::uint32_t>(waitTime), waitTime);
    (void)added;
    return it->second;
}

}  // namespace sf
