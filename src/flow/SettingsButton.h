#pragma once
// One switch of the settings panel, as the scene lays it out: its
// background, the labels shown while on and while off, and its knob.
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class Image;
class RectTransform;

struct SettingsButton {
    Ref<Image> image_bg;
    Ref<SceneObject> text_on;
    Ref<SceneObject> text_off;
    Ref<RectTransform> rect_handle;

    static void Describe(FieldList<SettingsButton>& f);
};

}  // namespace sf
