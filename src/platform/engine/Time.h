#pragma once
// Frame time as the game reads it, one per world. Written by the engine only.
// Scaled time = unscaled × timeScale; inside FixedUpdate deltaTime is the
// fixed step. Times are seconds; `time` and `unscaledTime` are the values at
// the start of the current frame.
#include <cstdint>

namespace sf {

struct Time {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    float timeScale = 1;
    double time = 0;
    double unscaledTime = 0;
    double fixedTime = 0;
    uint64_t frameCount = 0;
    bool inFixedTimeStep = false;
    // Requested frame rate; the real-time clock paces to it (-1: as fast as possible).
    int targetFrameRate = -1;

    void Reset() { *this = Time{}; }
};

}  // namespace sf
