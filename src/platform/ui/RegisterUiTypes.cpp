/*
 * Adds the concrete UI component types to the type registry, then calls the renderer's
 * registration, so one call covers both.
 */
#include "platform/ui/RegisterUiTypes.h"

#include "platform/render/RegisterRenderTypes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HoldButton.h"
#include "platform/ui/Image.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Text3D.h"

namespace sf {

void RegisterUiTypes() {
    // Graphic is not added: it is only a base, and derived types describe its fields through
    // DescribeGraphic.
    TypeRegistry::Add<Canvas>();
    TypeRegistry::Add<RectTransform>();
    TypeRegistry::Add<Image>();
    TypeRegistry::Add<Panel>();
    TypeRegistry::Add<Button>();
    TypeRegistry::Add<HoldButton>();
    TypeRegistry::Add<Text>();
    TypeRegistry::Add<Text3D>();
    TypeRegistry::Add<Slider>();
    RegisterRenderTypes();
}

}  // namespace sf
