#include "platform/services/StartupHooks.h"

#include <exception>
#include <mutex>
#include <string>
#include <vector>

#include "platform/log/Log.h"

namespace sf {
namespace {

struct Entry {
    StartupHooks::Hook hook;
    bool ran = false;
};

// Function-local so registration from other files' static initialisers is
// safe whatever order they run in.
struct Registry {
    std::mutex mutex;
    std::vector<Entry> entries;
    int runCount = 0;
};

Registry& registry() {
    static Registry r;
    return r;
}

// Claims the next hook that has not run; empty when none is left.
StartupHooks::Hook ClaimNext() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    for (Entry& e : r.entries)
        if (!e.ran) {
            e.ran = true;
            ++r.runCount;
            return e.hook;
        }
    return {};
}

}  // namespace

void StartupHooks::Register(Hook hook) {
    if (!hook) return;
    std::lock_guard lock(registry().mutex);
    registry().entries.push_back({std::move(hook)});
}

void StartupHooks::RunOnce() {
    while (Hook hook = ClaimNext()) {
        try {
            hook();
        } catch (const std::exception& e) {
            Log::Error(std::string("Start-up hook failed: ") + e.what());
        } catch (...) {
            Log::Error("Start-up hook failed with an unknown exception");
        }
    }
}

int StartupHooks::RunCount() {
    std::lock_guard lock(registry().mutex);
    return registry().runCount;
}

void StartupHooks::Rearm() {
    std::lock_guard lock(registry().mutex);
    for (Entry& e : registry().entries) e.ran = false;
}

void StartupHooks::Clear() {
    std::lock_guard lock(registry().mutex);
    registry().entries.clear();
    registry().runCount = 0;
}

}  // namespace sf
