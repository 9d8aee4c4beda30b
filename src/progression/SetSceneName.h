#pragma once
// Saves the name of the shop the player is in as the current scene, so the
// next launch reopens it and every component that keys its saved values by
// the current scene reads its own shop's. Its Start runs before every other
// Start of the scene (the type's start order), so a reader never sees the
// previous shop's name, wherever the setter stands in the scene file.
#include <string>

#include "platform/scene/TypeRegistry.h"

namespace sf {

class SetSceneName : public Component {
public:
    std::string sceneName;

    void Start() override;

    static constexpr int kStartOrder = -1000;
    static void Describe(TypeBuilder<SetSceneName>& t);
};

}  // namespace sf
