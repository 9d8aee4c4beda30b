#pragma once
// A zone on the road that turns the camera and swaps a section's controls
// when the truck (tagged "Player") drives in: the camera rig turns by rotY
// degrees through a_OnChangeCameraRotation (relative, so passing it twice
// turns twice), then isForward shows `backward` and hides `forward`, or
// else isBackward shows `forward` and hides `backward`. A truck that comes
// back through the zone facing backward turns the camera by -rotY instead,
// so a road driven there and back ends with the view it began with; the
// controls swap the same way in either direction.
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class CamChangeTrigger : public Component {
  public:
    float rotY = 0;  // degrees
    bool isForward = false;
    Ref<SceneObject> forward;
    bool isBackward = false;
    Ref<SceneObject> backward;

    void OnTriggerEnter(Collider* other) override;

    static void Describe(TypeBuilder<CamChangeTrigger>& t) {
        t.Name("CamChangeTrigger")
            .Field("rotY", &CamChangeTrigger::rotY)
            .Field("isForward", &CamChangeTrigger::isForward)
            .Field("forward", &CamChangeTrigger::forward)
            .Field("isBackward", &CamChangeTrigger::isBackward)
            .Field("backward", &CamChangeTrigger::backward);
    }

  private:
    void SwapControls();
};

}  // namespace sf
