/*
 * Looks a scene name up by exact match in a fixed table of five shops and returns a copy of its
 * row, or nothing.
 */
#include "truck/TruckStartTable.h"

#include <array>
#include <utility>

namespace sf {
namespace {

using Turn = TruckStart::CameraTurn;
using Controls = TruckStart::Controls;

// Values follow the field order of TruckStart: "DonutShop" gives point 7, positionOnly false, turn
// Rot2 and both sections swapped.
constexpr std::array<std::pair<std::string_view, TruckStart>, 5> kStarts{{
    {"CandyShop-Gameplay", {0, true, Turn::None, Controls::Unchanged}},
    {"ChocoShop", {5, false, Turn::Rot1, Controls::FirstSectionBack}},
    {"DonutShop", {7, false, Turn::Rot2, Controls::BothSectionsBack}},
    {"IcecreamShop", {10, false, Turn::Rot2, Controls::BothSectionsBack}},
    {"CakeShop", {13, false, Turn::Rot2, Controls::BothSectionsBack}},
}};

}  // namespace

std::optional<TruckStart> TruckStartFor(std::string_view sceneName) {
    for (const auto& [name, start] : kStarts)
        if (name == sceneName) return start;
    return std::nullopt;
}

}  // namespace sf
