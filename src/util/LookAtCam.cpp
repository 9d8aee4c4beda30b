#include "util/LookAtCam.h"

#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

namespace sf {

void LookAtCam::Update() {
    const Camera* camera = Camera::main(world());
    if (!camera) return;  // between scenes, or a scene without a camera
    transform()->LookAt(camera->transform()->position());
}

}  // namespace sf
