#pragma once
// The player's look for the skin it wears: skin i tints `body` with
// colors[i] and shows parts[i] (a hat, a cap; null: none), hiding the
// other skins' parts. It puts on the saved "Skin" when started and the
// skin the shop announces whenever a selection is saved; a number with no
// colour leaves the look as the scene set it.
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class PlayerSkin : public Component {
  public:
    Ref<Renderer> body;
    std::vector<Color> colors;            // one per skin, by number
    std::vector<Ref<SceneObject>> parts;  // one per skin, by number; null: none

    int worn = -1;  // the skin put on last (-1: none yet)

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void Wear(int skin);

    static void Describe(TypeBuilder<PlayerSkin>& t);
};

}  // namespace sf
