/*
 * Keeps a line of waiting customers matched to a row of places. While the component is enabled,
 * two shared slots drive it: one sends customers to their places, the other lets the front
 * customer try for a room. Both handlers erase dead entries first, so that the indices close up
 * before they are used, while the const queries leave the list as it is.
 */
#include "customers/SittingQueHandler.h"

#include <algorithm>

#include "customers/Customer.h"
#include "platform/nav/NavAgent.h"
#include "platform/scene/SceneObject.h"
#include "state/SharedState.h"

namespace sf {
namespace {

// The second test catches a customer whose handle still resolves although its object is already
// destroyed.
bool Gone(const Ref<Customer>& c) {
    return !c || c->gameObject()->IsDestroyed();
}

}  // namespace

void SittingQueHandler::OnEnable() {
    auto& slots = Shared(*this).SittingQueHandler;
    // The pointer is the key OnDisable unsubscribes with, and the lambdas capture it unguarded, so
    // each Subscribe here needs its matching Unsubscribe there.
    slots.a_OnUpdateQue.Subscribe(this, [this] { UpdateQue(); });
    slots.a_OnArrangeCustomersInQue.Subscribe(this, [this] { ArrangeCustomersInQue(); });
}

void SittingQueHandler::OnDisable() {
    auto& slots = Shared(*this).SittingQueHandler;
    slots.a_OnUpdateQue.Unsubscribe(this);
    slots.a_OnArrangeCustomersInQue.Unsubscribe(this);
}

void SittingQueHandler::ArrangeCustomersInQue() {
    std::erase_if(customersForSitting, Gone);
    // With five customers and three places this gives 3, and the last two get no destination.
    const size_t places = std::min(customersForSitting.size(), sittingQue.size());
    for (size_t i = 0; i < places; ++i) {
        Customer* c = customersForSitting[i].Get();
        Transform* place = sittingQue[i].Get();
        // When the front customer leaves, the one behind it moves to index 0, its target differs
        // from sittingQue[0] and it walks on. Those already bound for the right place are not sent
        // again.
        if (!place || c->sittingTarget == place) continue;
        if (NavAgent* a = c->agent.Get()) a->SetDestination(place->position());
        c->sittingTarget = place;
        c->sittingAreaLook = true;
    }
}

void SittingQueHandler::UpdateQue() {
    std::erase_if(customersForSitting, Gone);
    if (customersForSitting.empty()) return;
    customersForSitting.front()->WaitForSittingArea();
}

bool SittingQueHandler::HasFreePlace() const {
    // A const method cannot erase, so dead entries are left out of the count: three entries with
    // one gone against three places gives 2 < 3, a free place.
    const auto waiting = std::count_if(customersForSitting.begin(), customersForSitting.end(),
                                       [](const Ref<Customer>& c) { return !Gone(c); });
    return static_cast<size_t>(waiting) < sittingQue.size();
}

bool SittingQueHandler::Holds(const Customer* c) const {
    return std::find(customersForSitting.begin(), customersForSitting.end(), c) !=
           customersForSitting.end();
}

void SittingQueHandler::Describe(TypeBuilder<SittingQueHandler>& t) {
    t.Name("SittingQueHandler")
        .Field("sittingQue", &SittingQueHandler::sittingQue)
        .Field("customersForSitting", &SittingQueHandler::customersForSitting);
    t.Op("ArrangeCustomersInQue", &SittingQueHandler::ArrangeCustomersInQue)
        .Op("UpdateQue", &SittingQueHandler::UpdateQue);
}

}  // namespace sf
