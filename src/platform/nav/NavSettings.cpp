#include "platform/nav/NavSettings.h"

#include <algorithm>
#include <string>

#include "platform/log/Log.h"

namespace sf {
namespace {

void ReadPositive(const Json& nav, const char* key, float& out, float min, float max) {
    if (!nav.contains(key)) return;
    const Json& v = nav[key];
    if (!v.is_number() || v.get<float>() < min || v.get<float>() > max) {
        Log::Error(std::string("nav settings: ") + key + " must be a number from " +
                   std::to_string(min) + " to " + std::to_string(max));
        return;
    }
    out = v.get<float>();
}

}  // namespace

NavSettings NavSettings::FromSceneSettings(const Json& sceneSettings) {
    NavSettings s;
    if (!sceneSettings.is_object() || !sceneSettings.contains("nav")) return s;
    const Json& nav = sceneSettings["nav"];
    if (!nav.is_object()) {
        Log::Error("nav settings: \"nav\" must be an object");
        return s;
    }
    ReadPositive(nav, "agentRadius", s.agentRadius, 0.0f, 10.0f);
    ReadPositive(nav, "agentHeight", s.agentHeight, 0.1f, 20.0f);
    ReadPositive(nav, "agentClimb", s.agentClimb, 0.0f, 5.0f);
    ReadPositive(nav, "cellSize", s.cellSize, 0.02f, 2.0f);
    ReadPositive(nav, "cellHeight", s.cellHeight, 0.01f, 1.0f);
    return s;
}

Vec3 NavSettings::SnapReach() const {
    const float across = std::max(2.0f, 4.0f * agentRadius);
    return {across, agentHeight, across};
}

}  // namespace sf
