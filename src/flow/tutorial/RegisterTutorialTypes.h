#pragma once

namespace sf {

void RegisterTutorialTypes();

}  // namespace sf
