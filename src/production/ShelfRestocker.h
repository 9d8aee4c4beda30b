#pragma once
// Keeps a shelf of a scene without a player stocked, such as the library's
// bookshelves behind the intro: every `interval` seconds, while the shelf
// has room, a new product from itemPrefab appears at t_spawnPoint (the book
// cart) and jumps onto the shelf's next place, as a carrier's product would.
// It writes no saved progress and raises no tutorial step.
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class FoodPlaceManager;

class ShelfRestocker : public Component {
  public:
    static constexpr float kJumpPower = 3;
    static constexpr float kJumpSeconds = 0.6f;

    Ref<FoodPlaceManager> _shelf;
    Prefab itemPrefab;  // an Item whose itemName the shelf accepts
    Ref<Transform> t_spawnPoint;
    float interval = 1.5f;

    void Start() override;
    // One product onto the shelf if it has room (called by name, repeating).
    void Restock();

    static void Describe(TypeBuilder<ShelfRestocker>& t);
};

}  // namespace sf
