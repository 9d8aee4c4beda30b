// Scene and template files, parsed and built into a scratch scene of a game
// with every component type registered, as `shopfloor validate` builds them.
// A bad file must come back as load problems, never as a crash.
#include <cstddef>
#include <cstdint>

#include "FuzzScratchFile.h"
#include "platform/scene/SceneFile.h"
#include "shell/Game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static sf::fuzz::ScratchFolder folder;
    static sf::Game game;
    // Read by content: a scene when it has an "objects" list, else a template.
    const auto file = folder.Write("input.json", data, size);
    (void)sf::SceneFile::Validate(game.world(), file);
    return 0;
}
