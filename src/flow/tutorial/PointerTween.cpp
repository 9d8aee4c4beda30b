#include "flow/tutorial/PointerTween.h"

#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace sf {

void PointerTween::Start() {
    Transform* pointer = transform();
    Tweens::LocalMoveY(pointer, 1, _moveCycleLength)->SetEase(Ease::Linear)->SetLoops(-1, LoopType::Yoyo);
    // A turn relative to where it stands now; the raw difference makes it a full one.
    const Vec3 turned = pointer->eulerAngles() + Vec3{0, 0, 360};
    Tweens::Rotate(pointer, turned, _rotationCycleLength, RotateMode::Beyond360)
        ->SetEase(Ease::Linear)
        ->SetLoops(-1, LoopType::Restart);
}

}  // namespace sf
