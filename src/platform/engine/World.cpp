/*
 * Builds a world and tears it down, clearing routines and delayed calls before releasing the
 * adopted parts.
 */
#include "platform/engine/World.h"

namespace sf {

World::World() = default;
World::World(std::filesystem::path assetsRoot) : assets(std::move(assetsRoot)) {}

World::~World() { ReleaseParts(); }

void World::ReleaseParts() {
    routines.Clear();
    delayedCalls.Clear();
    while (!owned_.empty()) owned_.pop_back();
}

}  // namespace sf
