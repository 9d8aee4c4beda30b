#pragma once
// Where a customer is in its visit, one name per step. The customer's flags
// (canCollect, goToBillingCounter, gotoStudyChair, ...) still drive it; the
// phase is set at every transition so that a dump, a test or the bot can
// tell where a customer is without piecing the flags together. A customer
// never returns to an earlier phase.
#include <array>

#include "platform/ui/NamedEnumCodec.h"

namespace sf {

enum class CustomerPhase {
    WalkingToShelf,    // claimed a standing point (or looking for one)
    WaitingAtShelf,    // at its point until the shelf holds a product
    ReceivingProduct,  // the product is jumping into its hand
    WalkingToChair,    // claimed a study chair
    Reading,           // seated at the chair, the product put down
    InSittingLine,     // waiting in line for a dressing room
    WalkingToRoom,     // took a free dressing room, walking in
    InRoom,            // inside the room (paid on entering)
    AboutToQueue,      // heading for checkout, no desk queue has room yet
    Queued,            // in a desk's queue
    Paying,            // the desk took the product; box and notes follow
    Leaving,           // paid, walking to the exit
};

inline constexpr std::array<EnumName<CustomerPhase>, 12> kCustomerPhaseNames{{
    {CustomerPhase::WalkingToShelf, "WalkingToShelf"},
    {CustomerPhase::WaitingAtShelf, "WaitingAtShelf"},
    {CustomerPhase::ReceivingProduct, "ReceivingProduct"},
    {CustomerPhase::WalkingToChair, "WalkingToChair"},
    {CustomerPhase::Reading, "Reading"},
    {CustomerPhase::InSittingLine, "InSittingLine"},
    {CustomerPhase::WalkingToRoom, "WalkingToRoom"},
    {CustomerPhase::InRoom, "InRoom"},
    {CustomerPhase::AboutToQueue, "AboutToQueue"},
    {CustomerPhase::Queued, "Queued"},
    {CustomerPhase::Paying, "Paying"},
    {CustomerPhase::Leaving, "Leaving"},
}};

// The phase's name as dumps and scene files write it.
inline const char* PhaseName(CustomerPhase p) {
    for (const EnumName<CustomerPhase>& n : kCustomerPhaseNames)
        if (n.value == p) return n.name;
    return "?";
}

template <>
struct FieldCodec<CustomerPhase> : NamedEnumCodec<CustomerPhase, kCustomerPhaseNames> {};

}  // namespace sf
