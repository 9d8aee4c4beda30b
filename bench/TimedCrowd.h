#pragma once
// Stands in for a world's NavWorld in the frame and times its update, so a
// benchmark can read the whole frame as a multiple of the crowd's steering.
#include <chrono>

#include "platform/engine/EngineSystem.h"
#include "platform/nav/NavWorld.h"

namespace sf::bench {

class TimedCrowd : public EngineSystem {
public:
    explicit TimedCrowd(NavWorld& nav) : nav_(nav) {}
    double seconds = 0;
    void SceneLoaded(Scene& s) override { nav_.SceneLoaded(s); }
    void SceneUnloading(Scene& s) override { nav_.SceneUnloading(s); }
    void LateSystems(Scene& s, float dt, float udt) override {
        const auto t0 = std::chrono::steady_clock::now();
        nav_.LateSystems(s, dt, udt);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }

private:
    NavWorld& nav_;
};

}  // namespace sf::bench
