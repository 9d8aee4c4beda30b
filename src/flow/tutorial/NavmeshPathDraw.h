#pragma once
// The tutorial's footprint line: a line renderer on this object showing the
// navigation-mesh path from here to `destination`, both ends first dropped
// onto the ground below them. Redrawn every `recalculationTime` seconds
// while `recalculatePath` is set; a stopped line stays empty until Draw.
#include <cstdint>
#include <vector>

#include "platform/math/Vec3.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class LineRenderer;

class NavmeshPathDraw : public Component {
public:
    static constexpr const char* kFootprintMaterial = "material/FootPrints";

    // ---- set in the scene ----
    Ref<Transform> destination;
    bool recalculatePath = true;
    float recalculationTime = 0.1f;  // seconds
    // Bit n set: layer n counts as ground (-1: every layer).
    int groundLayers = -1;

    // ---- run time ----
    std::vector<Vec3> path;  // corner points of the last computed path
    Ref<LineRenderer> lr;
    float time = 0;  // seconds since the last redraw
    bool stopped = false;

    // Takes the line renderer beside it (world-space points, the footprint
    // material when it has none).
    void Awake() override;
    void Update() override;

    // Computes and shows the line once and lets it redraw again; no
    // destination: nothing happens.
    void Draw();
    // Empties the line and keeps it empty until Draw.
    void Stop();

    // The ground under `point`: its x and z with the height of the ground
    // object's own position; `point` itself when there is no ground below.
    Vec3 GroundBelow(Vec3 point) const;

    static void Describe(TypeBuilder<NavmeshPathDraw>& t);
};

}  // namespace sf
