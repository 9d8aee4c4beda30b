/*
 * Keeps a line on the ground between this object and a goal. Draw lowers both ends with
 * GroundBelow, asks the navigation world for a path and gives its points to the renderer found in
 * Awake. Update repeats this on a timer, which Stop holds off until Draw clears the flag.
 */
#include "flow/tutorial/NavmeshPathDraw.h"

#include <limits>
#include <utility>

#include "platform/nav/NavWorld.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/LineRenderer.h"

namespace sf {

void NavmeshPathDraw::Awake() {
    lr = gameObject()->GetComponent<LineRenderer>();
    path.clear();
    LineRenderer* line = lr.Get();
    if (!line) return;
    line->useWorldSpace = true;
    if (!line->HasMaterial()) line->material = kFootprintMaterial;
}

void NavmeshPathDraw::Update() {
    if (!recalculatePath || stopped) return;
    time += world().time.deltaTime;
    if (time < recalculationTime) return;
    // With 0.1 seconds set and frames of 0.04, the redraw comes on the third frame, at 0.12; the
    // 0.02 left over is dropped.
    time = 0;
    Draw();
}

void NavmeshPathDraw::Draw() {
    const Transform* target = destination.Get();
    if (!target) return;
    // Cleared only after the target test, so a stopped line without a destination stays stopped.
    stopped = false;
    const Vec3 end = GroundBelow(target->position());
    const Vec3 start = GroundBelow(transform()->position());
    path = world().nav().FindPath(start, end);
    if (LineRenderer* line = lr.Get()) line->SetPositions(path);
}

void NavmeshPathDraw::Stop() {
    stopped = true;
    if (LineRenderer* line = lr.Get()) line->SetPositions({});
}

Vec3 NavmeshPathDraw::GroundBelow(Vec3 point) const {
    if (!world().HasPhysics()) return point;
    RaycastHit hit;
    const float unlimited = std::numeric_limits<float>::infinity();
    if (!world().physics().Raycast(point, Vec3::Down(), unlimited, static_cast<uint32_t>(groundLayers), &hit))
        return point;
    const SceneObject* ground = hit.gameObject();
    // A point at (2, 5, 3) over a ground object positioned at height 1 becomes (2, 1, 3); the
    // height of the hit itself is not used.
    return ground ? Vec3{point.x, ground->position().y, point.z} : point;
}

void NavmeshPathDraw::Describe(TypeBuilder<NavmeshPathDraw>& t) {
    t.Name("NavmeshPathDraw")
        .Field("destination", &NavmeshPathDraw::destination)
        .Field("recalculatePath", &NavmeshPathDraw::recalculatePath)
        .Field("recalculationTime", &NavmeshPathDraw::recalculationTime)
        .Field("groundLayers", &NavmeshPathDraw::groundLayers)
        .Op("Draw", &NavmeshPathDraw::Draw)
        .Op("Stop", &NavmeshPathDraw::Stop);
}

}  // namespace sf
