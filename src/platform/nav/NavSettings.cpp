/*
 * Turns a scene's "nav" JSON object into NavSettings, starting from the defaults and overwriting a
 * field only when its value passes the range check. Problems go through Report to the caller's
 * list or, without one, to the log, and reading carries on with the next key.
 */
#include "platform/nav/NavSettings.h"

#include <algorithm>
#include <string>

#include "platform/log/Log.h"

namespace sf {
namespace {

void Report(std::vector<std::string>* problems, const std::string& message) {
    if (problems)
        problems->push_back(message);
    else
        Log::Error(message);
}

// Trims to_string's six decimals for messages: 0.100000 becomes 0.1, and 10.000000 becomes 10 once
// the bare point is dropped.
std::string Number(float v) {
    std::string text = std::to_string(v);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

void ReadPositive(const Json& nav, const char* key, float& out, float min, float max,
                  std::vector<std::string>* problems) {
    if (!nav.contains(key)) return;
    const Json& v = nav[key];
    // The type test comes first so that get<float> sees only numbers. Both bounds are inclusive,
    // so a minimum of 0 admits zero.
    if (!v.is_number() || v.get<float>() < min || v.get<float>() > max) {
        Report(problems, std::string("settings.nav.") + key + ": must be a number from " +
                             Number(min) + " to " + Number(max) + ", got " + v.dump());
        return;
    }
    out = v.get<float>();
}

}  // namespace

NavSettings NavSettings::FromSceneSettings(const Json& sceneSettings,
                                           std::vector<std::string>* problems) {
    NavSettings s;
    if (!sceneSettings.is_object() || !sceneSettings.contains("nav")) return s;
    const Json& nav = sceneSettings["nav"];
    if (!nav.is_object()) {
        Report(problems, "settings.nav: must be an object");
        return s;
    }
    ReadPositive(nav, "agentRadius", s.agentRadius, 0.0f, 10.0f, problems);
    ReadPositive(nav, "agentHeight", s.agentHeight, 0.1f, 20.0f, problems);
    ReadPositive(nav, "agentClimb", s.agentClimb, 0.0f, 5.0f, problems);
    // Both cell sizes need a minimum above zero because the mesh code divides by them.
    ReadPositive(nav, "cellSize", s.cellSize, 0.02f, 2.0f, problems);
    ReadPositive(nav, "cellHeight", s.cellHeight, 0.01f, 1.0f, problems);
    return s;
}

Vec3 NavSettings::SnapReach() const {
    // The default radius of 0.4 gives 1.6, so the floor of 2 applies; a radius of 1 gives 4.
    const float across = std::max(2.0f, 4.0f * agentRadius);
    return {across, agentHeight, across};
}

}  // namespace sf
