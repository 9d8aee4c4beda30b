#pragma once
// Following the tutorial as a person does: look where the pointer stands
// and do what is done there. Over a machine: collect its product and
// stock the shelf that takes it; over a shelf: stock it (collecting first
// when nothing of its product is carried); anywhere else (the starting
// cash, a buy point, the desk, a floor mark): walk there and stand until
// the pointer moves on. A step that does not move on within
// kTutorialPatience is left to the other rules for a while (the target
// cools down), as a person who is stuck plays on.
#include <optional>

#include "app/bot/BotPlanner.h"

namespace sf::app::rules {

inline constexpr double kTutorialPatience = 45;  // simulated seconds standing at one place
inline constexpr float kUnderPointer = 3.5f;     // ground distance from the pointer to what it shows

std::optional<BotDecision> FollowTutorial(const BotWorld& world, const BotMemory& memory);

}  // namespace sf::app::rules
