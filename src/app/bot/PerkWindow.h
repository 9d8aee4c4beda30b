#pragma once
// What the bot reads off a perk window on the screen (the staff room's, the
// player's upgrades'), as a person reads it: per row its name, the price on
// its cash button, whether that button is there to tap, whether the row
// says MAX, and how many of its level bars are lit. The window opens while
// the player stands on its station's pad.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sf {
class Scene;
}

namespace sf::app {

struct PerkRowSeen {
    std::string name;                     // the row object's name: "HireHelper", "CarryMore", ...
    std::string cashButton, videoButton;  // paths for UiPress
    int price = 0;                        // 0 when the label shows no number
    bool open = false;                    // the cash button shows and takes a tap
    bool videoOpen = false;
    bool full = false;  // MAX shows
    int barsLit = 0;
};

// A station as the bot knows it: the tag of its pad's zone and the path of
// the window that pad opens.
struct PerkStation {
    std::string name;  // for the log
    std::string zoneTag;
    std::string window;

    static PerkStation StaffRoom();
    static PerkStation Upgrades();
    static std::optional<PerkStation> ByZoneTag(std::string_view tag);
};

struct PerkWindowSeen {
    bool shown = false;
    std::vector<PerkRowSeen> rows;  // top to bottom

    const PerkRowSeen* Row(std::string_view name) const;
};

PerkWindowSeen SeePerkWindow(const Scene& scene, const PerkStation& station);

}  // namespace sf::app
