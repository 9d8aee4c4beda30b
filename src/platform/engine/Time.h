#pragma once
// Frame time as the game reads it. Written by the engine only.
// Scaled time = unscaled × timeScale; inside FixedUpdate deltaTime is the
// fixed step. Times are seconds; `time` and `unscaledTime` are the values at
// the start of the current frame.
#include <cstdint>

namespace sf {

struct Time {
    static inline float deltaTime = 0;
    static inline float unscaledDeltaTime = 0;
    static inline float fixedDeltaTime = 0.02f;
    static inline float maximumDeltaTime = 1.0f / 3.0f;
    static inline float timeScale = 1;
    static inline double time = 0;
    static inline double unscaledTime = 0;
    static inline double fixedTime = 0;
    static inline uint64_t frameCount = 0;
    static inline bool inFixedTimeStep = false;
    // Requested frame rate; the real-time clock paces to it (-1: as fast as possible).
    static inline int targetFrameRate = -1;

    static void Reset() {
        deltaTime = unscaledDeltaTime = 0;
        fixedDeltaTime = 0.02f;
        maximumDeltaTime = 1.0f / 3.0f;
        timeScale = 1;
        time = unscaledTime = fixedTime = 0;
        frameCount = 0;
        inFixedTimeStep = false;
        targetFrameRate = -1;
    }
};

}  // namespace sf
