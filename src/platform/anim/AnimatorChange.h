#pragma once
// One recorded write to an animator: which frame, what kind, which
// parameter or state, and the value written (true for triggers and plays).
#include <cstdint>
#include <string>

namespace sf {

enum class AnimatorChangeKind { SetBool, SetTrigger, ResetTrigger, Play };

struct AnimatorChange {
    uint64_t frame = 0;  // the world's frame count when written
    AnimatorChangeKind kind = AnimatorChangeKind::SetBool;
    std::string name;
    bool value = true;
    bool operator==(const AnimatorChange&) const = default;
};

}  // namespace sf
