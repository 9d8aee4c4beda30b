/*
 * Keeps the shared list of lying trash and runs a hired cleaner against a countdown. Two slots
 * drive it while it is enabled: one adds a piece to the list, the other makes the cleaner and
 * starts the timer. Update counts down while startTimer is set, and TimeUp removes the cleaner and
 * makes the video button available again.
 */
#include "staff/TrashCleaner.h"

#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"
#include "platform/math/TextFormat.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"
#include "production/Item.h"
#include "staff/Cleaner.h"
#include "state/SharedState.h"

namespace sf {
namespace {

void SetActiveIfSet(const Ref<SceneObject>& o, bool active) {
    if (SceneObject* object = o.Get()) object->SetActive(active);
}

bool LiesSomewhere(const Ref<Transform>& entry) {
    const Transform* trash = entry.Get();
    if (!trash || trash->IsDestroyed()) return false;
    const Item* item = trash->GetComponent<Item>();
    // Trash without an Item counts as lying, since nothing can tell that it was taken.
    return !item || item->CanBePickedUp();
}

}  // namespace

void TrashCleaner::OnEnable() {
    TrashCleanerSlots& slots = Shared(*this).TrashCleaner;
    slots.a_AddTrashToList.Subscribe(this, [this](Transform* trash) { AddTrashToList(trash); });
    slots.a_EnableCleaner.Subscribe(this, [this] { ActivateCleaner(); });
}

void TrashCleaner::OnDisable() {
    TrashCleanerSlots& slots = Shared(*this).TrashCleaner;
    // The subscribed lambdas hold a bare `this`, so both must be dropped here, under the same key
    // they were added with.
    slots.a_AddTrashToList.Unsubscribe(this);
    slots.a_EnableCleaner.Unsubscribe(this);
}

void TrashCleaner::DropStaleTrash(std::vector<Ref<Transform>>& list) {
    // Erasing keeps the order of the remaining entries, so the list stays oldest first.
    std::erase_if(list, [](const Ref<Transform>& entry) { return !LiesSomewhere(entry); });
}

void TrashCleaner::AddTrashToList(Transform* trash) {
    if (!trash) return;
    std::vector<Ref<Transform>>& list = Shared(*this).TrashCleaner.l_trash;
    DropStaleTrash(list);
    if (std::find(list.begin(), list.end(), Ref<Transform>(trash)) == list.end())
        list.push_back(trash);
}

// ---- the hired cleaner ----

void TrashCleaner::ActivateCleaner() {
    if (!currentCleaner) {
        const Transform* at = t_spawnPoint.Get();
        // Both early returns come before the timer starts, so a failed hire leaves the panel and
        // the video button as they were.
        if (!cleanerPrefab || !at) {
            Log::Error("TrashCleaner " + gameObject()->name() +
                       ": no cleanerPrefab or t_spawnPoint; no cleaner is hired");
            return;
        }
        SceneObject* made =
            Instantiate(cleanerPrefab, *gameObject()->scene(), at->position(), at->rotation());
        if (!made) return;
        made->SetActive(true);
        currentCleaner = made;
        if (Cleaner* cleaner = made->GetComponent<Cleaner>()) cleaner->_trashCleaner = this;
    }
    currentTime = _timer;
    startTimer = true;
    ShowTime();  // no stale label from the last cleaner on the first drawn frame
    SetActiveIfSet(panel_timer, true);
    SetActiveIfSet(cleanerVideoBtn, false);
}

void TrashCleaner::Update() {
    if (!startTimer) return;
    currentTime -= world().time.deltaTime;
    ShowTime();
    // With 0.01 s left, a frame of 0.03 s ends at -0.02: the label reads 00:00 and the cleaner
    // goes in that same frame.
    if (currentTime <= 0) TimeUp();
}

void TrashCleaner::ShowTime() {
    // The last frame overshoots below zero; it reads 00:00, not -01:-01.
    const double left = std::max(0.0f, currentTime);
    // 90.5 s left gives 1 minute and 30 seconds; the label is formatted from the undivided time.
    minutes = static_cast<float>(std::floor(left / 60.0));
    seconds = static_cast<float>(std::floor(std::fmod(left, 60.0)));
    if (Text* label = text_timer.Get()) label->text = FormatTimer(static_cast<float>(left));
}

// The trash it carries goes with it: its entries left the list when taken.
void TrashCleaner::TimeUp() {
    // Stops Update from counting on, so this runs once per hire.
    startTimer = false;
    SetActiveIfSet(panel_timer, false);
    if (SceneObject* cleaner = currentCleaner.Get()) {
        cleaner->SetActive(false);
        Destroy(cleaner);
    }
    // Must be empty for the next hire, or ActivateCleaner would only restart the clock and make no
    // new cleaner.
    currentCleaner = nullptr;
    SetActiveIfSet(cleanerVideoBtn, true);
}

void TrashCleaner::Describe(TypeBuilder<TrashCleaner>& t) {
    t.Name("TrashCleaner")
        .Field("cleanerPrefab", &TrashCleaner::cleanerPrefab)
        .Field("t_spawnPoint", &TrashCleaner::t_spawnPoint)
        .Field("_timer", &TrashCleaner::_timer)
        .Field("panel_timer", &TrashCleaner::panel_timer)
        .Field("text_timer", &TrashCleaner::text_timer)
        .Field("cleanerVideoBtn", &TrashCleaner::cleanerVideoBtn)
        .Field("currentTime", &TrashCleaner::currentTime)
        .Field("startTimer", &TrashCleaner::startTimer)
        .Field("minutes", &TrashCleaner::minutes)
        .Field("seconds", &TrashCleaner::seconds)
        .Field("currentCleaner", &TrashCleaner::currentCleaner);
    t.Op("ActivateCleaner", &TrashCleaner::ActivateCleaner);
}

}  // namespace sf
