#include "platform/math/Random.h"

#include <algorithm>

namespace sf {
namespace {
constexpr uint64_t kMultiplier = 6364136223846793005ULL;
// Which of PCG's streams a seed selects; fixed so a seed is all one needs.
constexpr uint64_t kStreamSelector = 0xda3e39cb94b95bdbULL;
constexpr float kMaxValueBits = 16777215.0f;  // 2^24 - 1: Value() reaches 1
}  // namespace

void RandomStream::Seed(uint64_t seed) {
    // The reference seeding: step from zero, mix the seed in, step again.
    state_ = {0, (kStreamSelector << 1u) | 1u};
    NextBits();
    state_.state += seed;
    NextBits();
}

void RandomStream::SetState(State s) {
    s.increment |= 1u;  // an even increment would shorten the period
    state_ = s;
}

uint32_t RandomStream::NextBits() {
    uint64_t old = state_.state;
    state_.state = old * kMultiplier + state_.increment;
    auto shifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rotation = static_cast<uint32_t>(old >> 59u);
    return (shifted >> rotation) | (shifted << ((32u - rotation) & 31u));
}

int RandomStream::Range(int minInclusive, int maxExclusive) {
    if (minInclusive == maxExclusive) return minInclusive;
    int64_t span = int64_t{maxExclusive} - minInclusive;
    auto count = static_cast<uint32_t>(span < 0 ? -span : span);
    // Unbiased draw in [0, count): multiply-shift, rejecting the few low
    // products that would favour some results.
    uint64_t product = uint64_t{NextBits()} * count;
    auto low = static_cast<uint32_t>(product);
    if (low < count) {
        uint32_t threshold = (0u - count) % count;
        while (low < threshold) {
            product = uint64_t{NextBits()} * count;
            low = static_cast<uint32_t>(product);
        }
    }
    auto offset = static_cast<int64_t>(product >> 32u);
    return static_cast<int>(span < 0 ? minInclusive - offset : minInclusive + offset);
}

float RandomStream::Value() { return static_cast<float>(NextBits() >> 8u) / kMaxValueBits; }

float RandomStream::Range(float min, float max) {
    float t = Value();
    // Weighted form: exact at both ends and free of overflow in max - min.
    float r = (1.0f - t) * min + t * max;
    return std::clamp(r, std::min(min, max), std::max(min, max));
}

}  // namespace sf
