#pragma once
// Work that must happen once in a world before its first scene loads (for
// example creating a long-lived object). Whoever assembles the game
// registers hooks explicitly:
//   world.startupHooks().Register([](World& w) { ... });
// and the app calls world.startupHooks().RunOnce() after building the
// engine and before loading the first scene. Each hook runs exactly once, in
// registration order, and is handed the world it belongs to; a later
// RunOnce runs only hooks registered since. A hook that throws is logged and
// counts as run. Hooks may register further hooks: they run in the same
// call. Main thread only, like the world.
#include <cstddef>
#include <functional>
#include <vector>

namespace sf {

class World;

class StartupHooks {
public:
    using Hook = std::function<void(World&)>;

    explicit StartupHooks(World& world) : world_(world) {}
    StartupHooks(const StartupHooks&) = delete;
    StartupHooks& operator=(const StartupHooks&) = delete;

    // An empty hook is ignored.
    void Register(Hook hook);
    void RunOnce();
    // Number of hooks that have run so far.
    int RunCount() const { return static_cast<int>(next_); }

private:
    World& world_;
    // Hooks before `next_` have run (and been released).
    std::vector<Hook> hooks_;
    size_t next_ = 0;
};

}  // namespace sf
