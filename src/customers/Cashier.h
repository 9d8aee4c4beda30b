#pragma once
// The role of serving at billing desks: a checkout needs a cashier in the
// desk's zone. The player carries one, and so does every helper (they serve
// as the player does), as a component next to its collider.
#include "platform/scene/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class Cashier : public Component {
public:
    static void Describe(TypeBuilder<Cashier>& t) { t.Name("Cashier"); }
};

}  // namespace sf
