#pragma once
// The skin shop panel: skins bought with cash, one of them selected. Each
// entry of `buttons` is one skin, named by its number; its children are
// the "selected" mark, the select button and the buy button (with the
// price label). Saved: the skin's number as a key holding "Purchased" once
// bought, "Selected" (the chosen number) and "Skin" (the number, written
// for the player's look; nothing in the game reads it).
#include <string>
#include <vector>

#include "platform/engine/Routine.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class Animator;
class CoinsManager;

class ShopManager : public Component {
  public:
    // ---- set in the scene ----
    std::vector<int> prices;                // in the order of `buttons`
    std::vector<Ref<SceneObject>> buttons;  // one per skin; the name is its number
    Ref<Animator> toast;                    // its trigger "Toast": not enough cash
    Ref<CoinsManager> coinsManager;

    // ---- built when created: children 0, 1 and 2 of each entry ----
    std::vector<Ref<SceneObject>> selectedImg, selectButtons, buyButtons;

    void Awake() override;
    void Start() override;

    // Bound to the buy buttons and the select buttons: the pressed one's
    // parent names the skin.
    void Purchase();
    void Select();

    static void Describe(TypeBuilder<ShopManager>& t);

  private:
    Routine ShowSelectButtonsThenHide(Ref<SceneObject> pressed, int skin);
};

}  // namespace sf
