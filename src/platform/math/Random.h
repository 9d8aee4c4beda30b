#pragma once
// Seeded randomness. Each world has one stream (World::random) that every
// piece of its game randomness draws from, so a run repeats from its seed.
// The generator is PCG32 written out here, and values are drawn from its raw
// bits by our own arithmetic, so one seed yields the same sequence on every
// compiler, standard library and platform.
#include <cstdint>

namespace sf {

// One independent sequence of random values.
class RandomStream {
public:
    // The full generator state, for saving and restoring a sequence.
    struct State {
        uint64_t state = 0;
        uint64_t increment = 1;  // always odd
        constexpr bool operator==(const State&) const = default;
    };

    explicit RandomStream(uint64_t seed = kDefaultSeed) { Seed(seed); }

    void Seed(uint64_t seed);
    State GetState() const { return state_; }
    void SetState(State s);

    // The next 32 raw bits.
    uint32_t NextBits();
    // Integer in [minInclusive, maxExclusive); minInclusive when they are
    // equal. With max below min the roles hold mirrored: min is still
    // included and max still never returned.
    int Range(int minInclusive, int maxExclusive);
    // Float in [min, max], both ends included; either order.
    float Range(float min, float max);
    // Float in [0, 1], both ends included.
    float Value();

    static constexpr uint64_t kDefaultSeed = 0x853c49e6748fea9bULL;

private:
    State state_;
};

}  // namespace sf
