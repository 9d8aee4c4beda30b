#pragma once
// Seeded randomness. The generator is PCG32 written out here, and values are
// drawn from its raw bits by our own arithmetic, so one seed yields the same
// sequence on every compiler, standard library and platform.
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

// The game's shared random source: every piece of game randomness draws
// from here, so a run is reproducible from its seed. Main thread only.
class Random {
public:
    static void InitState(uint64_t seed) { Stream().Seed(seed); }
    static RandomStream::State GetState() { return Stream().GetState(); }
    static void SetState(RandomStream::State s) { Stream().SetState(s); }

    static int Range(int minInclusive, int maxExclusive) {
        return Stream().Range(minInclusive, maxExclusive);
    }
    static float Range(float min, float max) { return Stream().Range(min, max); }
    static float Value() { return Stream().Value(); }

    static RandomStream& Stream();
};

}  // namespace sf
