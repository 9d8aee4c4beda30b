#pragma once
// Menus, reward panels and the rewards of rewarded videos. Its slots are
// raised from folders below flow, so they are held in state/SlotHolders.h.

#include "platform/scene/Component.h"
#include "state/SlotHolders.h"

namespace sf {

class GameManager : public Component, public GameManagerSlots {};

}  // namespace sf
