#include "platform/tween/TweenHandle.h"

namespace sf {

Tween* TweenHandle::Inert() {
    // One ended record serves every empty or stale handle, of any world: an
    // ended tween's setters and Kill write nothing, so it never changes and
    // is safe to share between threads. The fluent chain needs it non-const.
    static const Tween inert;
    return const_cast<Tween*>(&inert);
}

}  // namespace sf
