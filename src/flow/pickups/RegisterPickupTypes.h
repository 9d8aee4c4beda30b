#pragma once

namespace sf {

void RegisterPickupTypes();

}  // namespace sf
