#pragma once
// The cleaner that walks to waiting trash and takes it to a bin. Items read
// its trash list, so the list and its slots are held in state/SlotHolders.h.

#include "platform/scene/Component.h"
#include "state/SlotHolders.h"

namespace sf {

class TrashCleaner : public Component, public TrashCleanerShared {};

}  // namespace sf
