/*
 * Paints one frame by clearing the output, building the world items afresh and painting them in
 * sorted order, so that later items cover earlier ones.
 */
#include "app/desktop/WorldDrawer.h"

#include "app/desktop/DepthOrder.h"
#include "app/desktop/WorldDrawList.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"

namespace sf {

void WorldDrawer::Draw(const Scene& scene, Painter& painter) {
    const Camera* camera = Camera::main(scene.world());
    const std::optional<ViewProjection> view = ViewProjection::Of(camera, painter.size());
    if (!view) {
        // A camera can exist and still give no view; its own background is used then.
        painter.Clear(camera ? ToRgba(camera->backgroundColor) : kNoCameraBackground);
        return;
    }
    painter.Clear(ToRgba(camera->backgroundColor));
    const std::vector<WorldItem> items = WorldDrawList::Build(scene, *view);
    // Sort yields indices, so the items themselves stay in place.
    for (size_t i : DepthOrder::Sort(items, *view)) {
        const WorldItem& item = items[i];
        for (const ScreenPolygon& p : item.polygons) painter.Polygon(p.points, p.color);
        if (item.hasLabel) {
            const WorldLabel& l = item.label;
            painter.Text(l.text, {l.anchor.x, l.anchor.y, 0, 0}, l.alignment, l.pixelHeight, l.color, false);
        }
    }
    painter.Flush();
}

}  // namespace sf
