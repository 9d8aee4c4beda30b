#pragma once
// The clips generated at start-up, one recipe per name. The names are the
// ones scene files and code pass to find a clip; each recipe is a different
// kind of sound so no two names are confused by ear.
#include <functional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace sf {

struct ClipRecipe {
    std::string name;
    std::function<AudioClip(const std::string& name)> make;
};

// The background music loop: seamless when played with loop on.
inline constexpr const char* kMusicLoopClipName = "Music";

const std::vector<ClipRecipe>& StartupClipCatalog();

}  // namespace sf
