#pragma once
// A walkable floor: the top of the box is where agents walk.
#include "platform/nav/NavMarkup.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class NavSurface : public NavMarkup {
public:
    bool walkable() const override { return true; }

    static void Describe(TypeBuilder<NavSurface>& t) {
        t.Name("NavSurface");
        DescribeBox(t);
    }
};

}  // namespace sf
