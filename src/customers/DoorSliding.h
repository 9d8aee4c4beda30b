#pragma once
// A pair of door wings that swing open while anyone tagged "Customer" or
// "Player" stands in the doorway (the trigger zone on this object): doorR
// turns to (0, 90, 0) and doorL to (0, -90, 0) locally, each over duration
// seconds. When one of them leaves, both swing back to (0, 0, 0); while
// another is still inside, its next physics step opens them again.
//
// A swing under way is replaced, not stacked, by the next one, and an open
// door is not sent open again every step.
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class DoorSliding : public Component {
  public:
    // ---- set in the scene ----
    Ref<Transform> doorR;
    Ref<Transform> doorL;
    float duration = 0;  // seconds a swing takes

    void OnTriggerStay(Collider* other) override;
    void OnTriggerExit(Collider* other) override;

    bool IsOpen() const { return open_; }

    static void Describe(TypeBuilder<DoorSliding>& t);

  private:
    void Swing(float angle);

    bool open_ = false;  // the last swing started was an opening one
};

}  // namespace sf
