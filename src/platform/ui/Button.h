#pragma once
// A pressable UI element with a sprite. A click runs the scene-bound
// `onClick` bindings (through the type registry), then the listeners added
// in code, each in the order added. Clicks come from UiSystem (pointer
// went down and up over the button) and UiPress (scripts, the bot); both
// go through Click().
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/SceneEvent.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Graphic.h"

namespace sf {

class Button : public Graphic {
public:
    std::string sprite;
    bool interactable = true;
    SceneEvent onClick;

    // Clicks if the button is interactable, enabled and active; reports whether it did.
    bool Click();
    bool CanClick() const { return interactable && isActiveAndEnabled(); }

    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t ListenerCount() const { return listeners_.size(); }

    static void Describe(TypeBuilder<Button>& t) {
        t.Name("Button");
        DescribeGraphic(t);
        t.Field("sprite", &Button::sprite).Field("interactable", &Button::interactable).Field("onClick", &Button::onClick);
        t.Op("Click", &Button::ClickOp);
    }

private:
    void ClickOp() { Click(); }
    std::vector<std::function<void()>> listeners_;
};

}  // namespace sf
