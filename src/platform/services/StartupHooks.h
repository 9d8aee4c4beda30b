#pragma once
// Static operations that must run once before the first scene loads (for
// example creating a long-lived object). Code registers them, typically
// from a static initialiser:
//   static const StartupHook kHook([] { ... });
// and the app calls StartupHooks::RunOnce() after creating the engine and
// before loading the first scene. Each hook runs exactly once, in
// registration order; a later RunOnce runs only hooks registered since.
// A hook that throws is logged and counts as run. Thread-safe; hooks run
// outside the lock and may register further hooks (they run in the same call).
#include <functional>

namespace sf {

class StartupHooks {
public:
    using Hook = std::function<void()>;

    static void Register(Hook hook);
    static void RunOnce();
    // Number of hooks that have run so far.
    static int RunCount();

    // For tests that build one engine per case: every hook runs again at
    // the next RunOnce.
    static void Rearm();
    // For tests of the hook list itself: forgets every hook.
    static void Clear();
};

struct StartupHook {
    explicit StartupHook(StartupHooks::Hook hook) { StartupHooks::Register(std::move(hook)); }
};

}  // namespace sf
