#pragma once
// Every clip a game can name, found by name; one per world (`world.clips()`).
// Installed without recipes it holds the start-up catalog. The recipes run
// the first time the library is used, so a world that never names a clip
// pays nothing: the catalog is about 13 ms of synthesis in an optimised
// build (10 of them the eight-second music loop) and 0.9 MB of samples.
// Clips are immutable. Main thread only.
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/ClipCatalog.h"

namespace sf {

class World;

class ClipLibrary {
public:
    // The library built from StartupClipCatalog().
    explicit ClipLibrary(World& world);
    ClipLibrary(World& world, const std::vector<ClipRecipe>& recipes);
    ClipLibrary(const ClipLibrary&) = delete;
    ClipLibrary& operator=(const ClipLibrary&) = delete;

    // The clip named `name`, or null.
    ClipPtr Find(std::string_view name) const;
    // Adds or replaces a clip under its own name (e.g. a clip loaded from disk).
    void Add(AudioClip clip);
    // Names in catalog order, added clips after.
    std::vector<std::string> Names() const;

private:
    // Runs the recipes not run yet.
    void Fill() const;

    // Filled on first use, hence mutable.
    mutable std::vector<ClipRecipe> pending_;
    mutable std::vector<ClipPtr> clips_;
};

}  // namespace sf
