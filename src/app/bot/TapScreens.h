#pragma once
// The screens a person taps past before steering, and so does the bot: the
// intro (its skip button, once shown) on a first launch, a shop's start
// screen (one tap anywhere leaves it), and the panel announcing the next
// shop once a shop is complete (its button).
#include <string>

namespace sf {
class Scene;
}

namespace sf::app {

// The path of the intro's skip button while a tap would press it (shown and
// interactable), else "".
std::string PressableIntroSkip(const Scene& scene);
// The path of the start screen while a tap would leave it, else "".
std::string PressableStartScreen(const Scene& scene);
// The path of the next-shop panel's button while it shows, else "".
std::string PressableNextShopButton(const Scene& scene);

}  // namespace sf::app
