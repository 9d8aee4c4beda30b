#pragma once
// On a pickup: each time it is shown it takes the next of totalSkins looks,
// in turn (a material for its mesh, and for the board too on a skateboard;
// a tint for the optional sprite). A look with no entry in _materials (or
// _color) leaves that renderer as it is.
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/scene/Handle.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class MeshRenderer;
class SpriteRenderer;

class PickupSkinHandler : public Component {
public:
    bool isSkateboard = false;  // _meshSkateboard takes the look too
    int totalSkins = 0;
    std::vector<std::string> _materials;
    std::vector<Color> _color;
    Ref<MeshRenderer> _mesh;
    Ref<MeshRenderer> _meshSkateboard;
    bool haveSpriteRend = false;
    Ref<SpriteRenderer> _spriteRend;

    int currSkin = 0;  // the next look

    void OnEnable() override;

    static void Describe(TypeBuilder<PickupSkinHandler>& t);

private:
    void ApplyLook(int look);
    void AdvanceLook();
};

}  // namespace sf
