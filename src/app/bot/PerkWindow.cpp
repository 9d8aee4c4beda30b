/*
 * Reads a perk window off the scene by object names: SeePerkWindow finds the station's window and
 * its Card, and SeeRow turns each child but the Title into a PerkRowSeen. Nothing is kept between
 * looks. The button paths are built from the same names that are matched here, so renaming an
 * object in the scene affects both the reading and the press.
 */
#include "app/bot/PerkWindow.h"

#include <charconv>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiPress.h"

namespace sf::app {
namespace {

bool Shown(const SceneObject* o) {
    return o && o->activeInHierarchy();
}

// Joins all digits in the text, so "1,250" reads as 1250. Without a digit, or with a number too
// large for an int, from_chars leaves the value at 0.
int NumberIn(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9') digits += c;
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

bool Tappable(const SceneObject* o) {
    const Button* b = o ? o->GetComponent<Button>() : nullptr;
    return Shown(o) && b && b->CanClick();
}

PerkRowSeen SeeRow(const SceneObject& row, const std::string& path) {
    PerkRowSeen seen;
    seen.name = row.name();
    seen.cashButton = path + "/CashButton";
    seen.videoButton = path + "/VideoButton";
    for (const SceneObject* child : row.children()) {
        if (child->name() == "CashButton") {
            seen.open = Tappable(child);
            for (const SceneObject* label : child->children())
                if (const Text* t = label->GetComponent<Text>()) seen.price = NumberIn(t->text);
        } else if (child->name() == "VideoButton") {
            seen.videoOpen = Tappable(child);
        } else if (child->name() == "Full") {
            seen.full = Shown(child);
        } else if (child->name() == "Bars") {
            for (const SceneObject* bar : child->children()) seen.barsLit += Shown(bar) ? 1 : 0;
        }
    }
    return seen;
}

}  // namespace

PerkStation PerkStation::StaffRoom() {
    return {"staff room", "HelperSpawner", "Canvas/HelperWindow"};
}
PerkStation PerkStation::Upgrades() {
    return {"upgrades", "PlayerUpgrade", "Canvas/UpgradeWindow"};
}

std::optional<PerkStation> PerkStation::ByZoneTag(std::string_view tag) {
    for (PerkStation s : {StaffRoom(), Upgrades()})
        if (s.zoneTag == tag) return s;
    return std::nullopt;
}

// The pointer leads into rows, so it holds only while this PerkWindowSeen lives unchanged.
const PerkRowSeen* PerkWindowSeen::Row(std::string_view name) const {
    for (const PerkRowSeen& r : rows)
        if (r.name == name) return &r;
    return nullptr;
}

PerkWindowSeen SeePerkWindow(const Scene& scene, const PerkStation& station) {
    PerkWindowSeen seen;
    const SceneObject* window = UiPress::FindByPath(scene, station.window);
    seen.shown = Shown(window);
    // A hidden window comes back without rows, so an empty list says nothing about the perks
    // unless shown is set.
    if (!seen.shown) return seen;
    const std::string cardPath = station.window + "/Card";
    const SceneObject* card = UiPress::FindByPath(scene, cardPath);
    if (!card) return seen;
    for (const SceneObject* row : card->children())
        if (row->name() != "Title") seen.rows.push_back(SeeRow(*row, cardPath + "/" + row->name()));
    return seen;
}

}  // namespace sf::app
