#pragma once
// The skin shop panel: skins bought with cash, one of them selected. Each
// entry of `buttons` is one skin, named by its number; its children are
// the "selected" mark, the select button and the buy button (with the
// price label). Saved: the skin's number as a key holding "Purchased" once
// bought (a skin priced 0 is saved so when the panel starts: it is the
// look the player begins in), "Selected" (the chosen number) and "Skin"
// (the number worn, for the player's look). Once "Skin" is saved after a
// selection, the shared a_OnSkinSelected tells the look.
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
    // Closing the panel stops its routines: a selection under way is
    // finished at once, so the choice is never left half saved.
    void OnDisable() override;

    // Bound to the buy buttons and the select buttons: the pressed one's
    // parent names the skin.
    void Purchase();
    void Select();
    // Bound to the HUD's skins button and the panel's close button: the
    // panel is the object this component is on.
    void OpenPanel();
    void ClosePanel();

    static void Describe(TypeBuilder<ShopManager>& t);

  private:
    Routine ShowSelectButtonsThenHide(int selection);
    void FinishSelection();

    // The selection whose routine has not ended yet (skin -1: none).
    Ref<SceneObject> pendingPressed_;
    int pendingSkin_ = -1;
    int selection_ = 0;  // counts the selections, so a routine knows whether it is the last
};

}  // namespace sf
