#pragma once
// Shows the locked-shop panel and switches shops.

#include <string>

#include "platform/engine/EventSlot.h"
#include "platform/scene/Component.h"

namespace sf {

class StoreChangeHandler : public Component {
public:
    // A locked shop was reached: heading and description of the panel.
    static inline EventSlot<void(const std::string&, const std::string&)> a_OnStoreLocked;
};

}  // namespace sf
