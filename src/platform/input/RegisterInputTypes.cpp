#include "platform/input/RegisterInputTypes.h"

namespace sf {

void RegisterInputTypes() {}

}  // namespace sf
