#include "platform/ui/Button.h"

#include "platform/engine/World.h"
#include "platform/ui/UiSystem.h"

namespace sf {

bool Button::Click() {
    if (!CanClick()) return false;
    // Copies: a handler may add listeners or rebind this button.
    const SceneEvent bindings = onClick;
    const auto listeners = listeners_;
    // Handlers may ask which button this was; a click inside a click
    // (a handler that clicks another) hands the question back after.
    UiSystem* ui = world().HasUi() ? &world().ui() : nullptr;
    const Ref<Button> outer = ui ? ui->ClickedButton() : nullptr;
    if (ui) ui->SetClickedButton(this);
    bindings.Invoke();
    for (const auto& fn : listeners) fn();
    if (ui) ui->SetClickedButton(outer.Get());
    return true;
}

}  // namespace sf
