#pragma once
// A panel that closes itself: each time its object is shown, it waits
// `closeTime` seconds of real time (a paused game still closes it) and
// hides the object again.
#include "platform/engine/Routine.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class AutoClose : public Component {
  public:
    float closeTime = 3;

    void OnEnable() override;

    static void Describe(TypeBuilder<AutoClose>& t);

  private:
    Routine CloseLater();
};

}  // namespace sf
