/*
 * Builds the JSON snapshot that both dump and expect work on. DumpState combines the run's time
 * and frame, the stored preferences and the watched objects, and calls DumpObject for each path
 * that resolves. Nothing is cached, so each call shows the scene and store as they are at that
 * moment.
 */
#include "app/headless/StateDump.h"

#include <charconv>
#include <map>

#include "app/headless/ComponentFields.h"
#include "app/headless/ObservedGame.h"
#include "app/headless/ReportedTime.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/UiPress.h"

namespace sf::app {
namespace {

// The store keeps values as text. A number entry "12" becomes the JSON number 12, and text that
// doesn't parse as a number leaves 0.
Json EntryValue(const PrefStore::Entry& e) {
    switch (e.type) {
        case PrefStore::Entry::Type::Int: {
            long long v = 0;
            std::from_chars(e.value.data(), e.value.data() + e.value.size(), v);
            return v;
        }
        case PrefStore::Entry::Type::Float: {
            double v = 0;
            std::from_chars(e.value.data(), e.value.data() + e.value.size(), v);
            return v;
        }
        default: return e.value;
    }
}

Json Array(Vec3 v) { return Json::array({v.x, v.y, v.z}); }

}  // namespace

Json DumpObject(const SceneObject& object) {
    Json components = Json::object();
    std::map<std::string, int> seen;
    for (const auto& c : object.components()) {
        const std::string& type = c->Type().name;
        // Counts per type in component order: two Buttons become "Button" and "Button 2". Without
        // the suffix the second would overwrite the first.
        const int n = ++seen[type];
        components[n == 1 ? type : type + " " + std::to_string(n)] = FieldsOf(*c);
    }
    return {{"active", object.activeSelf()},
            {"activeInHierarchy", object.activeInHierarchy()},
            {"position", Array(object.position())},
            {"rotation", Array(object.eulerAngles())},
            {"components", components}};
}

Json DumpState(const Scene& scene, const PrefStore& store, const std::vector<std::string>& watch,
               DumpMoment moment) {
    Json prefs = Json::object();
    for (const PrefStore::Entry& e : store.List()) prefs[e.key] = EntryValue(e);
    Json watched = Json::object();
    for (const std::string& path : watch) {
        // A path that finds nothing keeps its key with null. A path listed twice, as when an
        // expect names one already watched, just writes the same key again.
        const SceneObject* o = UiPress::FindByPath(scene, path);
        watched[path] = o ? DumpObject(*o) : Json();
    }
    return {{"time", ReportedSeconds(moment.time)},
            {"frame", moment.frame},
            {"scene", scene.name()},
            {"wallet", store.GetInt(std::string(observed::kWalletKey), 0)},
            {"prefs", prefs},
            {"watch", watched}};
}

}  // namespace sf::app
