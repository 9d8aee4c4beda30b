#pragma once
// Every clip the game can name, found by name. The shared library is filled
// from the start-up catalog the first time it is used: about 13 ms of
// synthesis in an optimised build, 10 of them the eight-second music loop,
// and 0.9 MB of samples. Clips are immutable.
// Main thread only, except that Instance() itself is safe to call anywhere.
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/ClipCatalog.h"

namespace sf {

class ClipLibrary {
public:
    // The library built from StartupClipCatalog().
    static ClipLibrary& Instance();

    explicit ClipLibrary(const std::vector<ClipRecipe>& recipes);

    // The clip named `name`, or null.
    ClipPtr Find(std::string_view name) const;
    // Adds or replaces a clip under its own name (e.g. a clip loaded from disk).
    void Add(AudioClip clip);
    // Names in catalog order, added clips after.
    std::vector<std::string> Names() const;

private:
    std::vector<ClipPtr> clips_;
};

}  // namespace sf
