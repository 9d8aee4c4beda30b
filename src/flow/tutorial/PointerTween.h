#pragma once
// The tutorial pointer's idle motion: it bobs up to a local height of 1 and
// back, and spins a full turn about z, both linear and forever.
#include "platform/scene/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class PointerTween : public Component {
public:
    float _moveCycleLength = 1;      // seconds, one way of the bob
    float _rotationCycleLength = 1;  // seconds per turn

    void Start() override;

    static void Describe(TypeBuilder<PointerTween>& t) {
        t.Name("PointerTween")
            .Field("_moveCycleLength", &PointerTween::_moveCycleLength)
            .Field("_rotationCycleLength", &PointerTween::_rotationCycleLength);
    }
};

}  // namespace sf
