#pragma once
// SDK callbacks arrive on the SDK's thread, where no component, handle or
// engine state may be touched. OnMainThread wraps a component's reaction so
// that the callback only posts it, with copies of its arguments, to the
// main-thread queue of the component's game; there it runs in the
// Dispatcher's Update of a later frame, and only if the component still
// lives. Wrap on the main thread (it takes the component's handle there).
#include <type_traits>
#include <utility>

#include "platform/scene/Handle.h"
#include "state/MainThreadQueue.h"
#include "state/SharedState.h"

namespace sf {

// `reaction(T&, args...)`; the returned callable takes `args...` on any thread.
template <class T, class Reaction>
auto OnMainThread(T& component, Reaction reaction) {
    MainThreadQueue* queue = &Shared(component).Dispatcher;
    return [queue, self = Ref<T>(&component), reaction = std::move(reaction)](const auto&... args) {
        queue->RunOnMainThread([self, reaction, ... copies = std::decay_t<decltype(args)>(args)] {
            if (T* live = self.Get()) reaction(*live, copies...);
        });
    };
}

}  // namespace sf
