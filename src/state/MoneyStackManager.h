#pragma once
// A cash stack: a pile of notes on the floor beside a pay point. Its object
// carries a trigger zone tagged "MoneyStackCollider". Notes are laid on
// twelve places per layer (moneyPos 0..11, children of moneyPosParent);
// each full layer raises moneyPosParent by kLayerHeight. Only the note
// count is saved ("ShopName" + shopName + stackID); the layout is rebuilt by
// replaying the adds (LoadSavedMoney). Payers and collectors use the
// procedures of MoneyStackNotes.h.
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class SceneObject;
using Transform = SceneObject;

class MoneyStackManager : public Component {
public:
    static constexpr int kPlacesPerLayer = 12;
    static constexpr float kLayerHeight = 0.3f;

    std::vector<Ref<Transform>> moneyPos;  // at least 12 places, in fill order
    int moneyPosCount = 0;                 // place of the next note, 0..11
    std::vector<Ref<SceneObject>> money;   // landed notes, in landing order
    Ref<Transform> moneyPosParent;
    std::string shopName;
    int stackID = 0;

    static void Describe(TypeBuilder<MoneyStackManager>& t);
};

}  // namespace sf
