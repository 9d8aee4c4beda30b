#pragma once
// A UI text label. fontSize is in UI units (scaled with its canvas).
// Labels do not catch the pointer unless raycastTarget is set, so counters
// over the play area leave the stick alone.
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextAlignment.h"

namespace sf {

class Text : public Graphic {
public:
    Text() {
        color = Color::Black();
        raycastTarget = false;
    }

    std::string text;
    int fontSize = 36;
    TextAlignment alignment = TextAlignment::Center;

    static void Describe(TypeBuilder<Text>& t) {
        t.Name("Text");
        DescribeGraphic(t);
        t.Field("text", &Text::text).Field("fontSize", &Text::fontSize).Field("alignment", &Text::alignment);
    }
};

}  // namespace sf
