#pragma once
// The screen a shop opens with: one tap anywhere leaves it. A person taps
// it before steering; so does the bot.
#include <string>

namespace sf {
class Scene;
}

namespace sf::app {

// The path of the start screen while a tap would leave it, else "".
std::string PressableStartScreen(const Scene& scene);

}  // namespace sf::app
