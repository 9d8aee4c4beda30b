/*
 * Cycles a pickup through its looks, one for each enabling. OnEnable applies the look numbered
 * currSkin and then moves currSkin on, so the field holds the look for the next time. The lists
 * may be shorter than totalSkins, because Entry checks each index before use.
 */
#include "flow/pickups/PickupSkinHandler.h"

#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace sf {
namespace {

// Null for an index outside the list, negative or too large; otherwise a pointer into the list
// itself, good only until the list changes.
template <class T>
const T* Entry(const std::vector<T>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(index)];
}

void SetMaterialIfSet(const Ref<MeshRenderer>& mesh, const std::string& material) {
    if (MeshRenderer* m = mesh.Get()) m->material = material;
}

}  // namespace

void PickupSkinHandler::OnEnable() {
    if (totalSkins <= 0) return;  // no looks to give
    ApplyLook(currSkin);
    AdvanceLook();
}

void PickupSkinHandler::ApplyLook(int look) {
    if (const std::string* material = Entry(_materials, look)) {
        SetMaterialIfSet(_mesh, *material);
        if (isSkateboard) SetMaterialIfSet(_meshSkateboard, *material);
    }
    if (!haveSpriteRend) return;
    const Color* tint = Entry(_color, look);
    SpriteRenderer* sprite = _spriteRend.Get();
    if (tint && sprite) sprite->color = *tint;
}

// With totalSkins 3, currSkin runs 0, 1, 2, 0; a value already past the end also goes back to 0.
void PickupSkinHandler::AdvanceLook() { currSkin = currSkin + 1 >= totalSkins ? 0 : currSkin + 1; }

void PickupSkinHandler::Describe(TypeBuilder<PickupSkinHandler>& t) {
    t.Name("PickupSkinHandler")
        .Field("isSkateboard", &PickupSkinHandler::isSkateboard)
        .Field("totalSkins", &PickupSkinHandler::totalSkins)
        .Field("_materials", &PickupSkinHandler::_materials)
        .Field("_color", &PickupSkinHandler::_color)
        .Field("_mesh", &PickupSkinHandler::_mesh)
        .Field("_meshSkateboard", &PickupSkinHandler::_meshSkateboard)
        .Field("haveSpriteRend", &PickupSkinHandler::haveSpriteRend)
        .Field("_spriteRend", &PickupSkinHandler::_spriteRend)
        .Field("currSkin", &PickupSkinHandler::currSkin);
}

}  // namespace sf
