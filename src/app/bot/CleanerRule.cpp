/*
 * Counts the trash lying about and asks the watcher only once kCleanerPieces or more lie there.
 */
#include "app/bot/CleanerRule.h"

#include "app/bot/BotWorld.h"

namespace sf::app {

bool CleanerPaysOff(const BotWorld& world, const VideoWatcher& cleaner, const Scene& scene,
                    double now) {
    return static_cast<int>(world.trash.size()) >= kCleanerPieces && cleaner.CanBegin(scene, now);
}

}  // namespace sf::app
