#pragma once
// Plain records filled in the scene: a tutorial step and the perk rows of
// the helper and player upgrade windows. No behaviour of their own.
#include <string>
#include <vector>

#include "platform/scene/Handle.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class SceneObject;
class Button;
class Text;
using Transform = SceneObject;

// One step of the first-shop tutorial.
struct TutorialData {
    bool haveTutorialStep = false;   // the tutorial's progress event may complete this step
    Ref<SceneObject> trigger;        // activated when the step begins; may be none
    Ref<Transform> _pointerPos;      // pointer marker and guide-path target; none hides the pointer
    bool haveCamTarget = false;
    Ref<Transform> camTargetPoint;
    std::string message;             // instruction shown during the step
    std::string _clip;               // audio clip name

    static void Describe(FieldList<TutorialData>& f);
};

// One perk row of the helper window.
struct Staff {
    std::string heading;
    Ref<Button> cashBuyBtn;
    Ref<Button> videoBuyBtn;
    Ref<Text> text_buyValText;       // shows the price
    Ref<SceneObject> perkFull;       // shown when the perk is at its maximum
    std::vector<Ref<SceneObject>> fillBars;  // the level bars

    static void Describe(FieldList<Staff>& f);
};

// One perk row of the player upgrade window: Staff without the heading.
struct PlayerPerks {
    Ref<Button> cashBuyBtn;
    Ref<Button> videoBuyBtn;
    Ref<Text> text_buyValText;
    Ref<SceneObject> perkFull;
    std::vector<Ref<SceneObject>> fillBars;

    static void Describe(FieldList<PlayerPerks>& f);
};

}  // namespace sf
