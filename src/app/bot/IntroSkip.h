#pragma once
// The screen a first launch opens before the first shop: the intro. A
// person waits for its skip button and taps it; so does the bot.
#include <string>

namespace sf {
class Scene;
}

namespace sf::app {

// The path of the intro's skip button while a tap would press it (shown and
// interactable), else "".
std::string PressableIntroSkip(const Scene& scene);

}  // namespace sf::app
