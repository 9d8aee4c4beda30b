#include "platform/ui/Button.h"

namespace sf {

bool Button::Click() {
    if (!CanClick()) return false;
    // Copies: a handler may add listeners or rebind this button.
    const SceneEvent bindings = onClick;
    const auto listeners = listeners_;
    bindings.Invoke();
    for (const auto& fn : listeners) fn();
    return true;
}

}  // namespace sf
