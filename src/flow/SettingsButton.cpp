/*
 * Names the four references of a switch for scene data, so that SettingsHandler can hold whole
 * switches as fields.
 */
#include "flow/SettingsButton.h"

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace sf {

void SettingsButton::Describe(FieldList<SettingsButton>& f) {
    f.Field("image_bg", &SettingsButton::image_bg)
        .Field("text_on", &SettingsButton::text_on)
        .Field("text_off", &SettingsButton::text_off)
        .Field("rect_handle", &SettingsButton::rect_handle);
}

}  // namespace sf
