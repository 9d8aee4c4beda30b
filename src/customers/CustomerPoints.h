#pragma once
// One standing place beside a shelf. The object is a descendant of the
// shelf and carries a trigger zone tagged "CustomerPoint"; its position and
// rotation are where a customer served there stands and which way it faces.
// A customer claims the point when it picks it and releases it when it
// heads for checkout (or leaves the shop some other way).
#include "platform/scene/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class CustomerPoints : public Component {
  public:
    bool fill = false;  // claimed by a customer

    static void Describe(TypeBuilder<CustomerPoints>& t);
};

}  // namespace sf
