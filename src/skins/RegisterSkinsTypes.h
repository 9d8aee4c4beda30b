#pragma once

namespace sf {

void RegisterSkinsTypes();

}  // namespace sf
