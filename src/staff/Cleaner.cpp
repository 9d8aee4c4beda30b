/*
 * Runs a worker that walks to listed trash, carries what it has gathered to the bin and starts
 * over. Control passes between delayed FindTrash calls, which choose a destination, and Update,
 * which waits for the agent to arrive and picks the next step; isPickingTrash and
 * checkReachedTrashBin tell it which walk is under way. The load is emptied by the bin's trigger,
 * not by arrival, so Update waits for both.
 */
#include "staff/Cleaner.h"

#include "platform/anim/Animator.h"
#include "platform/log/Log.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scene.h"
#include "production/Item.h"
#include "staff/TrashCleaner.h"
#include "state/AudioManager.h"
#include "state/SharedState.h"

namespace sf {

// ---- lifecycle ----

void Cleaner::Awake() {
    if (!agent) agent = gameObject()->GetComponent<NavAgent>();
}

void Cleaner::Start() {
    Scene& scene = *gameObject()->scene();
    if (!_trashCleaner) _trashCleaner = scene.FindObjectOfType<TrashCleaner>();
    // Replaced only when a tagged object is found, so a bin named in the template survives a
    // failed search.
    if (SceneObject* bin = scene.FindWithTag("TrashBin")) trashBin = bin;
    if (Transform* base = itemCollectPos.Get()) initialItemCollectPos = base->localPosition();
    if (NavAgent* a = agent.Get()) a->updateRotation = true;
    FindTrash();
}

// ---- decisions ----

void Cleaner::FindTrash() {
    std::vector<Ref<Transform>>& trash = Shared(*this).TrashCleaner.l_trash;
    // front() is dereferenced below without a null test, so stale entries have to go first.
    TrashCleaner::DropStaleTrash(trash);
    if (trash.empty() || !WalkTo(trash.front()->position())) {
        Invoke("FindTrash", kRetrySeconds);
        return;
    }
    isPickingTrash = true;
}

void Cleaner::GoToWaitingPlace() {
    const TrashCleaner* manager = _trashCleaner.Get();
    // With no manager or spawn point it stays where it is; FindTrash is scheduled either way, or
    // the round would end here.
    if (const Transform* spot = manager ? manager->t_spawnPoint.Get() : nullptr)
        WalkTo(spot->position());
    Invoke("FindTrash", kRetrySeconds);
}

bool Cleaner::WalkTo(Vec3 position) {
    NavAgent* a = agent.Get();
    if (!a) return false;
    if (a->SetDestination(position)) return true;
    // Once per cleaner: a piece off the mesh would repeat it every try.
    if (!cannotWalkLogged_)
        Log::Error("Cleaner " + gameObject()->name() +
                   ": cannot walk there (is it on the navigation mesh?)");
    cannotWalkLogged_ = true;
    return false;
}

// ---- every frame ----

bool Cleaner::Arrived() const {
    const NavAgent* a = agent.Get();
    return a && a->ReachedDestinationOrGaveUp();
}

void Cleaner::Update() {
    if (currentTrashCarryAmt < maxTrashAmount) {
        // Pieces destroyed while carried must not count as load, or the empty tests below would
        // never pass.
        std::erase_if(collectedItem, [](const Ref<Item>& item) { return !item; });
        if (isPickingTrash && Arrived()) {
            isPickingTrash = false;
            const Transform* bin = trashBin.Get();
            // With no bin, or one it cannot walk to, the load stays on and the bin is tried again
            // after the next walk to trash.
            if (collectedItem.empty() || !bin || !WalkTo(bin->position()))
                GoToWaitingPlace();
            else
                checkReachedTrashBin = true;
        }
        // Cannot pass in the frame that set the flag, since the load is not empty then.
        if (checkReachedTrashBin && Arrived() && collectedItem.empty()) {
            checkReachedTrashBin = false;
            if (!Shared(*this).TrashCleaner.l_trash.empty())
                Invoke("FindTrash", kNextTrashSeconds);
            else
                GoToWaitingPlace();
        }
    }
    // Outside the amount test, so the animation follows the agent even while the decisions are
    // switched off.
    SetAnimation();
}

void Cleaner::SetAnimation() {
    const NavAgent* a = agent.Get();
    Animator* animator = anim.Get();
    if (!a || !animator) return;
    const bool run = a->RemainingDistanceExceeds(a->stoppingDistance);
    if (animator->GetBool("Run") != run) animator->SetBool("Run", run);
}

// ---- the bin ----

void Cleaner::OnTriggerEnter(Collider* other) {
    SceneObject* zone = other ? other->gameObject() : nullptr;
    if (zone && zone->CompareTag("TrashBin")) EmptyInto(*zone);
}

void Cleaner::EmptyInto(Transform& bin) {
    // Taken off the load before they fly: each piece leaves the list as it goes.
    std::vector<Ref<Item>> thrown;
    thrown.swap(collectedItem);
    // Bottom first in the list, so pieces A, B, C leave as C, B, A.
    for (auto it = thrown.rbegin(); it != thrown.rend(); ++it) {
        Item* item = it->Get();
        if (!item) continue;
        AudioManager::PlaySound(*this, "ItemPlace");
        item->GotoTrashBin(&bin);
    }
    if (Transform* base = itemCollectPos.Get()) base->SetLocalPosition(initialItemCollectPos);
}

void Cleaner::Describe(TypeBuilder<Cleaner>& t) {
    t.Name("Cleaner")
        .Field("collectedItem", &Cleaner::collectedItem)
        .Field("itemCollectPos", &Cleaner::itemCollectPos)
        .Field("initialItemCollectPos", &Cleaner::initialItemCollectPos)
        .Field("agent", &Cleaner::agent)
        .Field("anim", &Cleaner::anim)
        .Field("maxTrashAmount", &Cleaner::maxTrashAmount)
        .Field("currentTrashCarryAmt", &Cleaner::currentTrashCarryAmt)
        .Field("_trashCleaner", &Cleaner::_trashCleaner)
        .Field("trashBin", &Cleaner::trashBin)
        .Field("isPickingTrash", &Cleaner::isPickingTrash)
        .Field("checkReachedTrashBin", &Cleaner::checkReachedTrashBin);
    // The name has to match the string given to Invoke, which finds the method by it.
    t.Op("FindTrash", &Cleaner::FindTrash);
}

}  // namespace sf
