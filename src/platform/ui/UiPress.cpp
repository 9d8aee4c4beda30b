/*
 * Resolves a slash-separated object path to a Button and clicks it, turning the first check that
 * fails into a readable reason.
 */
#include "platform/ui/UiPress.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"

namespace sf {
namespace {

UiPressResult Fail(std::string_view path, const std::string& why) {
    return {false, "cannot press \"" + std::string(path) + "\": " + why};
}

}  // namespace

SceneObject* UiPress::FindByPath(const Scene& scene, std::string_view path) {
    const size_t slash = path.find('/');
    // Without a slash, npos makes this the whole path; "Canvas/Panel/Button" splits into "Canvas"
    // and "Panel/Button".
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (SceneObject* r : scene.roots()) {
        if (r->IsDestroyed() || r->name() != first) continue;
        // Roots may share a name, so one whose children lack the rest of the path does not end the
        // search.
        if (SceneObject* o = rest.empty() ? r : r->Find(rest)) return o;
    }
    return nullptr;
}

UiPressResult UiPress::ByPath(Scene& scene, std::string_view path) {
    SceneObject* o = FindByPath(scene, path);
    if (!o) return Fail(path, "no such object");
    Button* b = o->GetComponent<Button>();
    if (!b) return Fail(path, "the object has no Button");
    // FindByPath also returns inactive objects, so activity has to be checked here.
    if (!o->activeInHierarchy()) return Fail(path, "the object is inactive");
    if (!b->enabled()) return Fail(path, "the Button is disabled");
    if (!b->interactable) return Fail(path, "the Button is not interactable");
    if (!b->Click()) return Fail(path, "the Button did not click");
    return {true, ""};
}

}  // namespace sf
