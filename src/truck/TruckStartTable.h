#pragma once
// Where the truck sets off on the road: the path point of the shop the
// player was last in (the current-scene value), with the camera turn and
// the controls that fit that place. The road runs Candy (point 0), Choco
// (5), Donut (7), Icecream (10), Cake (13); the first road section lies
// between the first two shops.
#include <optional>
#include <string_view>

namespace sf {

struct TruckStart {
    // Which of the controller's camera turns applies.
    enum class CameraTurn { None, Rot1, Rot2 };
    // Which controls are swapped to their backward arrow.
    enum class Controls { Unchanged, FirstSectionBack, BothSectionsBack };

    int pathPoint = 0;
    bool positionOnly = false;  // keep the truck's own rotation
    CameraTurn cameraTurn = CameraTurn::None;
    Controls controls = Controls::Unchanged;
};

// The start of `sceneName`, or none for a scene that is no shop on the
// road (the truck then stays where the scene put it).
std::optional<TruckStart> TruckStartFor(std::string_view sceneName);

}  // namespace sf
