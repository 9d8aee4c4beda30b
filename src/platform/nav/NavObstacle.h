#pragma once
// A solid box carved out of the walkable floor, widened by the agent
// radius. Switching any obstacle on or off (e.g. activating a piece that
// closes a passage) rebuilds the tiles around it and walking agents
// re-plan; a dynamic obstacle is also followed when its object moves.
#include "platform/nav/NavMarkup.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class NavObstacle : public NavMarkup {
public:
    bool dynamic = false;

    bool walkable() const override { return false; }
    bool isDynamic() const override { return dynamic; }

    static void Describe(TypeBuilder<NavObstacle>& t) {
        t.Name("NavObstacle");
        DescribeBox(t);
        t.Field("dynamic", &NavObstacle::dynamic);
    }
};

}  // namespace sf
