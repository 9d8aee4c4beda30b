#pragma once
// One point of a car's route: where it drives to, how fast, and the heading
// it turns to on arrival.
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

struct CarAIPath {
    Ref<Transform> path;      // the target; its heading (yaw) is the turn on arrival
    float speed = 1;          // world units per second towards this point
    float rotationSpeed = 1;  // seconds of the turn made on reaching it

    static void Describe(FieldList<CarAIPath>& f) {
        f.Field("path", &CarAIPath::path)
            .Field("speed", &CarAIPath::speed)
            .Field("rotationSpeed", &CarAIPath::rotationSpeed);
    }
};

}  // namespace sf
