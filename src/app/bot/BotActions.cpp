/*
 * Keeps at most one walk and one held control between frames and turns them into finger input.
 * WalkTo is called once a frame and builds its walker when needed, while Hold drops both. Both
 * press methods call Hold first, so a tap ends any walk under way.
 */
#include "app/bot/BotActions.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"

namespace sf::app {

BotActions::BotActions() = default;

BotActions::~BotActions() = default;

BotActions::Walk BotActions::WalkTo(const Scene& scene, SceneObject& player, SceneObject& target, double now) {
    // A walker is bound to the target it was built with, so a different target needs a new one,
    // with its own time limit.
    if (walker_ && target_.Get() != &target) Hold();
    if (!walker_) {
        Joystick* stick = StickWalker::StickOf(player);
        if (!stick) return Walk::Failed;
        walker_ = std::make_unique<StickWalker>(player, *stick, target, kWalkLimit);
        target_ = &target;
    }
    switch (walker_->Step(scene, now)) {
        case StickWalker::Status::Walking: return Walk::Walking;
        case StickWalker::Status::Arrived: walker_.reset(); return Walk::Arrived;
        case StickWalker::Status::TimedOut:
        case StickWalker::Status::Lost: walker_.reset(); return Walk::Failed;
    }
    return Walk::Failed;
}

void BotActions::Hold() {
    if (walker_) walker_->Release();
    walker_.reset();
    target_.Reset();
    // The Ref yields null once the control is gone, so a scene change leaves nothing to release.
    if (HoldButton* held = control_.Get()) held->PointerUp();
    control_.Reset();
}

UiPressResult BotActions::Press(Scene& scene, std::string_view path) {
    Hold();  // one finger: it leaves the stick to tap
    return UiPress::ByPath(scene, path);
}

UiPressResult BotActions::PressAndHold(Scene& scene, std::string_view path) {
    Hold();
    SceneObject* o = UiPress::FindByPath(scene, path);
    const std::string where = "\"" + std::string(path) + "\"";
    if (!o) return {false, "no object " + where};
    HoldButton* control = o->GetComponent<HoldButton>();
    const Button* button = o->GetComponent<Button>();
    if (!control) return {false, where + " has no HoldButton"};
    if (!o->activeInHierarchy()) return {false, where + " is not shown"};
    // A Button is optional here; only one that is present can refuse the press.
    if (button && !button->CanClick()) return {false, where + " takes no press"};
    control->PointerDown();
    // control_ is stored only after the control reports itself held, so a refused touch leaves
    // HoldingControl false.
    if (!control->isHeld()) return {false, where + " did not take the finger"};
    control_ = control;
    return {true, ""};
}

bool BotActions::HoldingControl() const {
    const HoldButton* held = control_.Get();
    return held && held->isHeld();
}

}  // namespace sf::app
