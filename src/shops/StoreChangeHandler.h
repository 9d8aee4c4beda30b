#pragma once
// The panel side of the shop switch: the shop panel's buttons load a shop
// by build index, and while enabled it writes a locked-shop zone's texts
// into the locked panel (a_OnStoreLocked). Sits on an object that is active
// whenever a locked-shop zone can be entered.
#include <string>

#include "platform/scene/Handle.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class Text;

class StoreChangeHandler : public Component {
  public:
    // ---- set in the scene ----
    Ref<Text> text_heading;
    Ref<Text> text_description;

    void OnEnable() override;
    void OnDisable() override;
    // No sitting area is open when a shop starts.
    void Start() override;

    // Replaces the scene with the one at build index _index at the end of
    // this frame (an index outside the build list is logged and ignored).
    void GoButtonClick(int _index);
    void ShowLockedPanel(const std::string& _heading, const std::string& _description);

    static void Describe(TypeBuilder<StoreChangeHandler>& t);
};

}  // namespace sf
