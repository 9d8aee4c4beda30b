#include "platform/services/StartupHooks.h"

#include <exception>
#include <string>
#include <utility>

#include "platform/log/Log.h"

namespace sf {

void StartupHooks::Register(Hook hook) {
    if (hook) hooks_.push_back(std::move(hook));
}

void StartupHooks::RunOnce() {
    // By index, and the hook moved out first: a hook that registers another
    // grows the list under it.
    while (next_ < hooks_.size()) {
        Hook hook = std::move(hooks_[next_]);
        hooks_[next_++] = nullptr;
        try {
            hook(world_);
        } catch (const std::exception& e) {
            Log::Error(std::string("Start-up hook failed: ") + e.what());
        } catch (...) {
            Log::Error("Start-up hook failed with an unknown exception");
        }
    }
}

}  // namespace sf
