/*
 * Keeps a smoothed frame time and, while visible, draws it with the scene's counts on a dark
 * panel.
 */
#include "app/desktop/DebugOverlay.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/nav/NavAgent.h"
#include "platform/scene/Scene.h"

namespace sf {

void DebugOverlay::NoteFrame(double seconds) {
    if (seconds <= 0) return;
    // The first frame sets the average; after that each new frame weighs a tenth. An average of 16
    // ms followed by a 26 ms frame gives 17 ms, so one slow frame barely moves the read-out.
    frameSeconds_ = frameSeconds_ > 0 ? frameSeconds_ * 0.9 + seconds * 0.1 : seconds;
}

void DebugOverlay::Draw(const Scene& scene, Painter& p) const {
    if (!visible_) return;
    char frame[64];
    std::snprintf(frame, sizeof frame, "frame %.1f ms (%.0f fps)", frameSeconds_ * 1000.0,
                  frameSeconds_ > 0 ? 1.0 / frameSeconds_ : 0.0);
    const std::string lines[] = {
        frame,
        "objects " + std::to_string(scene.ObjectCount()),
        "agents " + std::to_string(scene.FindObjectsOfType<NavAgent>().size()),
        "scene " + scene.name(),
    };
    // Text grows with the output height: 1080 gives 18 px, and below 720 it stays at 12.
    const float size = std::max(12.0f, p.size().y / 60.0f);
    const float line = size * 1.3f;
    const float height = line * static_cast<float>(std::size(lines)) + size * 0.6f;
    p.Rect({0, 0, size * 16, height}, {0, 0, 0, 170});
    float y = size * 0.3f;
    for (const std::string& text : lines) {
        p.Text(text, {size * 0.5f, y, size * 15, line}, TextAlignment::Left, size, {255, 255, 255, 255}, false);
        y += line;
    }
    p.Flush();
}

}  // namespace sf
