#pragma once
// Presses a button by its object path ("Canvas/Panel/Button", names from a
// root down) for scripts and the bot. The press goes through Button::Click,
// the same path a pointer click takes; it does not hit-test, so a button
// under a panel can still be pressed by path.
#include <string>
#include <string_view>

namespace sf {

class Scene;
class SceneObject;

struct UiPressResult {
    bool pressed = false;
    std::string reason;  // why not, when not pressed
    explicit operator bool() const { return pressed; }
};

class UiPress {
public:
    // Fails (with a reason) for a missing object, an object without a
    // Button, an inactive object, a disabled or a non-interactable button.
    static UiPressResult ByPath(Scene& scene, std::string_view path);
    // The object at `path`, active or not (destroyed ones excepted), or null.
    static SceneObject* FindByPath(const Scene& scene, std::string_view path);
};

}  // namespace sf
