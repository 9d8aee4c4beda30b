#include "platform/audio/ClipLibrary.h"

#include <algorithm>

namespace sf {
namespace {

void Put(std::vector<ClipPtr>& clips, AudioClip clip) {
    auto shared = std::make_shared<const AudioClip>(std::move(clip));
    auto same = std::find_if(clips.begin(), clips.end(),
                             [&](const ClipPtr& c) { return c->name == shared->name; });
    if (same != clips.end())
        *same = std::move(shared);
    else
        clips.push_back(std::move(shared));
}

}  // namespace

ClipLibrary::ClipLibrary(World& world) : ClipLibrary(world, StartupClipCatalog()) {}

// The clips hold nothing of the world; it is taken so that every world part
// is made the same way (Engine::Install).
ClipLibrary::ClipLibrary(World&, const std::vector<ClipRecipe>& recipes) : pending_(recipes) {}

void ClipLibrary::Fill() const {
    if (pending_.empty()) return;
    std::vector<ClipRecipe> recipes = std::move(pending_);
    pending_.clear();
    for (const ClipRecipe& r : recipes) Put(clips_, r.make(r.name));
}

ClipPtr ClipLibrary::Find(std::string_view name) const {
    Fill();
    for (const ClipPtr& c : clips_)
        if (c->name == name) return c;
    return nullptr;
}

void ClipLibrary::Add(AudioClip clip) {
    Fill();  // an added clip comes after, and replaces, the catalog's
    Put(clips_, std::move(clip));
}

std::vector<std::string> ClipLibrary::Names() const {
    Fill();
    std::vector<std::string> names;
    for (const ClipPtr& c : clips_) names.push_back(c->name);
    return names;
}

}  // namespace sf
