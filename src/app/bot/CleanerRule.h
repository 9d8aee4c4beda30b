#pragma once
// When the cleaner's video pays off: trash piles up. One piece is a short
// walk for the bot (TrashRule.h); kCleanerPieces or more lying at once
// mean the stations make trash faster than the bot clears it between
// serving and restocking, and each piece keeps a station closed meanwhile.
// A cleaner then clears them all for the length of its hire while the bot
// sees to the rest. The video is watched through the HUD's cleaner button
// and the offer's Watch button (VideoWatcher), at most once per the
// watcher's patience, and only while the button shows (it hides while a
// cleaner works).
#include "app/bot/VideoWatcher.h"

namespace sf {
class Scene;
}

namespace sf::app {

struct BotWorld;

inline constexpr int kCleanerPieces = 2;

bool CleanerPaysOff(const BotWorld& world, const VideoWatcher& cleaner, const Scene& scene,
                    double now);

}  // namespace sf::app
