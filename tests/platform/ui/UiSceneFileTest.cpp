// UI components read their fields from scene files; enums are written by name.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "platform/ui/Text3D.h"
#include "platform/ui/UiPress.h"
#include "tests/platform/ui/UiTestKit.h"

namespace sf {
namespace {

// Loads UI scenes from fixture files and checks what reaches the components, then loads one with
// an unknown enum name and checks the message. LoadNow returns an empty string on success and the
// error text otherwise, so the good load is asserted before any path is looked up. The lookups
// after it use their results without a null check and so depend on that scene being in place.
TEST_F(UiTest, MenuSceneFieldsArrive) {
    ASSERT_EQ(engine.Scenes().LoadNow(UiFixture("menu.json")), "");
    auto find = [&](const char* path) { return UiPress::FindByPath(scene(), path); };
    EXPECT_EQ(find("Canvas")->GetComponent<Canvas>()->sortOrder, 1);
    auto* panel = find("Canvas/Panel")->GetComponent<Panel>();
    EXPECT_EQ(panel->sprite, "panel_bottom");
    // 128 of 255 is about 0.502, and the tolerance of 0.001 is still tight enough to tell it from
    // a plain 0.5.
    EXPECT_NEAR(panel->color.a, 128.0f / 255.0f, 1e-3f);
    EXPECT_EQ(find("Canvas/Panel")->GetComponent<Image>(), panel);  // a panel is an image
    auto* play = find("Canvas/Panel/Play")->GetComponent<Button>();
    EXPECT_EQ(play->sprite, "btn_play");
    EXPECT_EQ(play->onClick.Count(), 2u);
    auto* label = find("Canvas/Panel/Play/Label")->GetComponent<Text>();
    EXPECT_EQ(label->text, "PLAY");
    EXPECT_EQ(label->fontSize, 48);
    EXPECT_EQ(label->alignment, TextAlignment::TopLeft);
    auto* icon = find("Canvas/Panel/Icon")->GetComponent<Image>();
    EXPECT_FALSE(icon->raycastTarget);
    EXPECT_FLOAT_EQ(icon->fillAmount, 0.5f);
    auto* tag = find("Tag")->GetComponent<Text3D>();
    EXPECT_EQ(tag->text, "250");
    EXPECT_EQ(tag->alignment, TextAlignment::Bottom);
    EXPECT_FLOAT_EQ(tag->size, 0.5f);
    // The checks above go from name to enum value; this one covers the way back.
    EXPECT_EQ(FieldCodec<TextAlignment>::Write(TextAlignment::BottomRight), "BottomRight");
}

// Matching two fragments pins the field, the start of the list of choices and the rejected name,
// and leaves the rest of the wording free to change.
TEST_F(UiTest, UnknownAlignmentNamesTheChoices) {
    const std::string error = engine.Scenes().LoadNow(UiFixture("bad_alignment.json"));
    EXPECT_NE(error.find("Text.alignment: expected one of \"TopLeft\", \"Top\""), std::string::npos) << error;
    EXPECT_NE(error.find("got \"Middle\""), std::string::npos) << error;
}

}  // namespace
}  // namespace sf
