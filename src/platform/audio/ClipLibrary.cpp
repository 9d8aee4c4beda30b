#include "platform/audio/ClipLibrary.h"

#include <algorithm>

namespace sf {

ClipLibrary& ClipLibrary::Instance() {
    static ClipLibrary library(StartupClipCatalog());
    return library;
}

ClipLibrary::ClipLibrary(const std::vector<ClipRecipe>& recipes) {
    for (const ClipRecipe& r : recipes) Add(r.make(r.name));
}

ClipPtr ClipLibrary::Find(std::string_view name) const {
    for (const ClipPtr& c : clips_)
        if (c->name == name) return c;
    return nullptr;
}

void ClipLibrary::Add(AudioClip clip) {
    auto shared = std::make_shared<const AudioClip>(std::move(clip));
    auto same = std::find_if(clips_.begin(), clips_.end(),
                             [&](const ClipPtr& c) { return c->name == shared->name; });
    if (same != clips_.end())
        *same = std::move(shared);
    else
        clips_.push_back(std::move(shared));
}

std::vector<std::string> ClipLibrary::Names() const {
    std::vector<std::string> names;
    for (const ClipPtr& c : clips_) names.push_back(c->name);
    return names;
}

}  // namespace sf
