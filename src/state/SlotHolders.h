#pragma once
// Event slots (and one shared list) that classes of higher folders declare
// but folders below them raise or read: the first shop's sequence and the
// game manager (flow) and the cleaner (staff). Each of those classes
// inherits its holder, so `CandyShopSequenceManager::a_OnUpdateTutorial` and
// `CandyShopSequenceSlots::a_OnUpdateTutorial` are one slot; code below the
// declaring folder names the holder, which lets it raise the slot without
// including a folder above its own.
#include <vector>

#include "platform/engine/EventSlot.h"
#include "platform/scene/Handle.h"
#include "state/EnumHandler.h"

namespace sf {

class SceneObject;
using Transform = SceneObject;

// Of CandyShopSequenceManager (flow).
struct CandyShopSequenceSlots {
    static inline EventSlot<void()> a_OnCustomerStartingPhase;
    static inline EventSlot<void()> a_OnFirstPurchaseComplete;
    static inline EventSlot<void()> a_OnUpdateTutorial;
    // Show or hide the instruction panel.
    static inline EventSlot<void(bool)> a_OnToggleInstructionPanel;
    static inline EventSlot<void()> a_OnTutorialComplete;
};

// Of GameManager (flow).
struct GameManagerSlots {
    // A pickup of this kind was touched.
    static inline EventSlot<void(PickupType)> a_PickupTrigger;
    static inline EventSlot<void()> a_OnToggleSound;
    static inline EventSlot<void()> a_OnShowVideoForBuyPoint;
    static inline EventSlot<void()> a_OnShowVideoForParkingSlot;
};

// Of TrashCleaner (staff).
struct TrashCleanerShared {
    // Trash waiting to be cleaned, oldest first. Lives for the whole run
    // (scene loads do not clear it); destroyed trash reads as null.
    static inline std::vector<Ref<Transform>> l_trash;
    // A piece of trash appeared (raised by Trash when enabled).
    static inline EventSlot<void(Transform*)> a_AddTrashToList;
    static inline EventSlot<void()> a_EnableCleaner;
};

}  // namespace sf
