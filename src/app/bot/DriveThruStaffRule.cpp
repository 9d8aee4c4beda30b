/*
 * Reads the staff window into a StaffWindowSeen and decides whether a trip to its pad is due.
 * HireDriveThru goes by what the StaffPadBook remembers, since the window opens only while the
 * player stands on the pad. The task it hands out holds the same book by reference and notes each
 * look in it, so the book has to outlive the task.
 */
#include "app/bot/DriveThruStaffRule.h"

#include <algorithm>
#include <cctype>

#include "app/bot/BotRules.h"
#include "app/bot/DriveThruStaffTask.h"
#include "drivethru/DeliveryBoySpawner.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"

namespace sf::app {
namespace {

bool Shown(const SceneObject* o) {
    return o && o->activeInHierarchy();
}

// The first whole number in `text` ("2 / 4" → 2), 0 without one.
int LeadingNumber(const std::string& text) {
    int value = 0;
    bool digits = false;
    for (char ch : text) {
        if (std::isdigit(static_cast<unsigned char>(ch))) {
            value = value * 10 + (ch - '0');
            // With "2 / 4" the space after the 2 ends the loop, so the 4 never joins the value.
            digits = true;
        } else if (digits) {
            break;
        }
    }
    return value;
}
}  // namespace

StaffWindowSeen SeeStaffWindow(const StaffPadView& pad) {
    StaffWindowSeen seen;
    const DeliveryBoySpawner* window = pad.window;
    if (!window || !Shown(window->gameObject())) return seen;
    seen.shown = true;
    const SceneObject* watch = window->watchVideoBtn.Get();
    // A watch button that is there but hidden also counts as hired; a window without one does not.
    seen.hired = Shown(window->hiredButton.Get()) || (watch && !Shown(watch));
    if (const Text* counter = window->text_adCounter.Get())
        seen.videos = LeadingNumber(counter->text);
    if (watch) seen.watchPath = watch->Path();
    return seen;
}

void StaffPadBook::Look(SceneObject& pad) {
    // The same pad keeps its count and its waiting time; without this return every decision would
    // wipe them.
    if (pad_.Get() == &pad) return;
    *this = StaffPadBook();
    pad_ = &pad;
}

void StaffPadBook::Note(const StaffWindowSeen& seen) {
    // A hidden window reads as not hired with 0 videos, which would overwrite what the last real
    // look found.
    if (!seen.shown) return;
    hired_ = seen.hired;
    videos_ = seen.videos;
}

namespace rules {

std::optional<BotDecision> HireDriveThru(const BotWorld& w, const BotMemory& memory,
                                         StaffPadBook& book, BotSay say) {
    if (w.staffPads.empty()) return std::nullopt;
    const StaffPadView& pad = w.staffPads.front();  // one per shop
    book.Look(*pad.zone);
    if (!pad.window || book.hired() || book.Waiting(memory.now()) || memory.Cooling(*pad.zone))
        return std::nullopt;
    const bool deskWaits = std::any_of(w.desks.begin(), w.desks.end(),
                                       [](const DeskView& d) { return d.waitingAtCounter; });
    if (!w.CarWaits() || deskWaits) return std::nullopt;
    return Decision(BotGoal::HireDriveThru,
                    "hire the drive-thru helper at " + pad.zone->name() + " (" +
                        std::to_string(book.videos()) + " of " +
                        std::to_string(DeliveryBoySpawner::kVideosNeeded) + " videos watched)",
                    *pad.zone, std::make_unique<DriveThruStaffTask>(pad, book, std::move(say)));
}

}  // namespace rules
}  // namespace sf::app
