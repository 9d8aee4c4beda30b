#pragma once
// The bot's hands: everything it does to the game goes through here, and
// from here only through the input a person gives: a finger on the
// floating stick (StickWalker, along the navigation path) and button
// presses by path (UiPress, Button::Click like a tap), and a finger kept
// down on a HoldButton (as UiSystem reports a pointer held on it). Nothing
// moves an object or calls a game operation directly.
#include <memory>
#include <string_view>

#include "app/headless/StickWalker.h"
#include "platform/scene/Handle.h"
#include "platform/ui/HoldButton.h"
#include "platform/ui/UiPress.h"

namespace sf {
class Scene;
class SceneObject;
}  // namespace sf

namespace sf::app {

class BotActions {
public:
    enum class Walk { Walking, Arrived, Failed };

    static constexpr double kWalkLimit = 20;  // simulated seconds for one walk

    BotActions();
    ~BotActions();
    BotActions(const BotActions&) = delete;
    BotActions& operator=(const BotActions&) = delete;

    // One frame of walking `player` to `target` (StickWalker's arrival
    // rule). A new target starts a new walk; so does walking again after
    // an arrival, should the player have been pushed off meanwhile.
    // Failed: not reached within kWalkLimit, or player or target gone.
    Walk WalkTo(const Scene& scene, SceneObject& player, SceneObject& target, double now);
    // Stands still: the finger leaves the stick, and any control it holds.
    void Hold();
    // Taps the button at `path`.
    UiPressResult Press(Scene& scene, std::string_view path);
    // Puts the finger down on the HoldButton at `path` and keeps it there
    // until Hold (or another press). Fails for a missing object, one
    // without a HoldButton, a hidden one or a button that takes no press.
    UiPressResult PressAndHold(Scene& scene, std::string_view path);
    // The control the finger is on, still held down: one hidden meanwhile
    // has let go by itself, and one in a scene that was left is gone.
    bool HoldingControl() const;

  private:
    std::unique_ptr<StickWalker> walker_;
    Ref<SceneObject> target_;
    Ref<HoldButton> control_;
};

}  // namespace sf::app
