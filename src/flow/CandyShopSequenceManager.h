#pragma once
// The first shop's tutorial and sequence.

#include "platform/engine/EventSlot.h"
#include "platform/scene/Component.h"

namespace sf {

class CandyShopSequenceManager : public Component {
public:
    static inline EventSlot<void()> a_OnCustomerStartingPhase;
    static inline EventSlot<void()> a_OnFirstPurchaseComplete;
    static inline EventSlot<void()> a_OnUpdateTutorial;
    // Show or hide the instruction panel.
    static inline EventSlot<void(bool)> a_OnToggleInstructionPanel;
    static inline EventSlot<void()> a_OnTutorialComplete;
};

}  // namespace sf
