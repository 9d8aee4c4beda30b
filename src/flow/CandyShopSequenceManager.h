#pragma once
// The first shop's tutorial and sequence. Its slots are raised from folders
// below flow, so they are held in state/SlotHolders.h.

#include "platform/scene/Component.h"
#include "state/SlotHolders.h"

namespace sf {

class CandyShopSequenceManager : public Component, public CandyShopSequenceSlots {};

}  // namespace sf
