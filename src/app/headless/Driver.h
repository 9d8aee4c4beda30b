#pragma once
// Something that plays the game during a headless run: the scenario script
// player, the autoplaying bot. The runner steps every driver once per
// frame, just before Engine::Tick, so whatever a driver feeds (pointer and
// keys through Input's feeders, button presses through UiPress) is latched
// by that frame, exactly as the desktop window's events would be.
#include <string>

namespace sf {
class Engine;
class LocalServices;
class PrefStore;
}  // namespace sf

namespace sf::app {

struct DriverContext {
    Engine& engine;
    PrefStore& store;
    LocalServices& services;
    double elapsed = 0;  // simulated (unscaled) seconds since the run began
    long frames = 0;     // frames ticked so far
};

enum class DriverState {
    Running,   // wants more frames
    Finished,  // has nothing more to do; a run led by this driver may end
};

class Driver {
public:
    virtual ~Driver() = default;
    // One frame's worth of play, before the frame runs. Throws RunFailure
    // (exit 1 for a failed check or a goal not reached, 2 for bad input).
    virtual DriverState Step(DriverContext& context) = 0;
    // Called once when the run ends, for whatever it still holds (a
    // pointer held down, a key).
    virtual void Stop() {}
};

}  // namespace sf::app
