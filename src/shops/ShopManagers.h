#pragma once
// The managers of the shops after the first one (the first shop's
// completion belongs to its tutorial sequence). They differ only in their
// completion flag, their reward, the name of their panel field and whether
// they report the "level_progression" events (the last shop does not).
#include "shops/LaterShopManager.h"

namespace sf {

class ChocoShopManager : public LaterShopManager {
  public:
    ChocoShopManager();
    Ref<SceneObject> panel_chocoShopUnlocked;
    static void Describe(TypeBuilder<ChocoShopManager>& t);

    const Ref<SceneObject>& CompletionPanel() const override { return panel_chocoShopUnlocked; }
};

// The panel field keeps the name it has in the second shop.
class DonutShopManager : public LaterShopManager {
  public:
    DonutShopManager();
    Ref<SceneObject> panel_chocoShopUnlocked;
    static void Describe(TypeBuilder<DonutShopManager>& t);

    const Ref<SceneObject>& CompletionPanel() const override { return panel_chocoShopUnlocked; }
};

class IcecreamShopManager : public LaterShopManager {
  public:
    IcecreamShopManager();
    Ref<SceneObject> panel_iceCreamShopUnlocked;
    static void Describe(TypeBuilder<IcecreamShopManager>& t);

    const Ref<SceneObject>& CompletionPanel() const override { return panel_iceCreamShopUnlocked; }
};

class CakeShopManager : public LaterShopManager {
  public:
    CakeShopManager();
    Ref<SceneObject> panel_cakeShopUnlocked;
    static void Describe(TypeBuilder<CakeShopManager>& t);

    const Ref<SceneObject>& CompletionPanel() const override { return panel_cakeShopUnlocked; }
};

}  // namespace sf
