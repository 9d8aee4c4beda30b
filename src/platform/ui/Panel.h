#pragma once
// A panel: an image that backs a group of UI elements (windows, bars,
// overlays). It catches touches like any raycast target, so a modal panel
// keeps clicks from reaching what lies behind it.
#include "platform/ui/Image.h"

namespace sf {

class Panel : public Image {
public:
    static void Describe(TypeBuilder<Panel>& t) { DescribeImage(t.Name("Panel")); }
};

}  // namespace sf
