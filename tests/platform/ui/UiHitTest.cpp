// Which button a touch reaches: topmost in draw order, blocked by panels
// and non-interactable buttons above it, never an inactive one.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiHit.h"
#include "platform/ui/UiPress.h"
#include "tests/platform/ui/UiTestKit.h"

namespace sf {
namespace {

// Layout in pixels (1080×1920 screen, reference resolution alike):
//   Popup (canvas, sortOrder 10, inactive unless a case shows it, first in hierarchy)
//     Modal   panel 0,0 1080×600
//   Hud (canvas, sortOrder 0)
//     Back    button 0,0 300×300
//     Locked  button 200,0 300×300, not interactable (overlaps Back at x 200..300)
//     A       button 600,0 200×200
//     B       button 700,0 200×200 (later sibling, overlaps A at x 700..800)
//     P       button 0,1000 400×400
//       C     button +100,+100 100×100 (child)
//     Menu    button 600,1000 300×100
//       Label text stretched over Menu
class UiHitTest : public UiTest {
protected:
    void SetUp() override {
        SceneObject* popup = MakeCanvas("Popup", 10);
        Place<Panel>(popup, "Modal", 0, 0, 1080, 600);
        popup->SetActive(false);
        SceneObject* hud = MakeCanvas("Hud");
        Place<Button>(hud, "Back", 0, 0, 300, 300);
        Place<Button>(hud, "Locked", 200, 0, 300, 300)->GetComponent<Button>()->interactable = false;
        Place<Button>(hud, "A", 600, 0, 200, 200);
        Place<Button>(hud, "B", 700, 0, 200, 200);
        SceneObject* p = Place<Button>(hud, "P", 0, 1000, 400, 400);
        Place<Button>(p, "C", 100, 100, 100, 100);
        SceneObject* menu = Place<Button>(hud, "Menu", 600, 1000, 300, 100);
        auto* label = Place<Text>(menu, "Label", 0, 0, 0, 0)->GetComponent<RectTransform>();
        label->anchorMax = {1, 1};
    }
    SceneObject* At(const char* path) { return UiPress::FindByPath(scene(), path); }
};

struct HitCase {
    const char* name;
    void (*setup)(UiHitTest&, Scene&);
    Vec2 point;
    const char* expected;  // button object name, "" for none
};
void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

void NoSetup(UiHitTest&, Scene&) {}
SceneObject* Find(Scene& s, const char* path) { return UiPress::FindByPath(s, path); }

class UiHitTableTest : public UiHitTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(UiHitTableTest, TopmostButtonAt) {
    GetParam().setup(*this, scene());
    Button* b = UiHit::TopmostButtonAt(scene(), GetParam().point);
    EXPECT_EQ(b ? b->gameObject()->name() : std::string(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, UiHitTableTest,
    ::testing::Values(
        HitCase{"PlainButton", NoSetup, {50, 50}, "Back"},
        HitCase{"EdgeCountsAsInside", NoSetup, {0, 0}, "Back"},
        HitCase{"Outside", NoSetup, {1000, 1900}, ""},
        HitCase{"LaterSiblingOnTop", NoSetup, {750, 100}, "B"},
        HitCase{"EarlierSiblingWhereUncovered", NoSetup, {650, 100}, "A"},
        HitCase{"ChildOnTopOfParent", NoSetup, {150, 1150}, "C"},
        HitCase{"ParentAroundChild", NoSetup, {50, 1050}, "P"},
        HitCase{"LabelBelongsToButton",
                [](UiHitTest&, Scene& s) { Find(s, "Hud/Menu/Label")->GetComponent<Text>()->raycastTarget = true; },
                {650, 1050}, "Menu"},
        HitCase{"NonInteractableIsNotReturned", NoSetup, {400, 50}, ""},
        HitCase{"NonInteractableBlocksWhatIsBehind", NoSetup, {250, 50}, ""},
        HitCase{"InactiveButtonIsSkipped", [](UiHitTest&, Scene& s) { Find(s, "Hud/B")->SetActive(false); },
                {750, 100}, "A"},
        HitCase{"InactiveParentHidesChild", [](UiHitTest&, Scene& s) { Find(s, "Hud/P")->SetActive(false); },
                {150, 1150}, ""},
        HitCase{"DisabledButtonLetsTouchThrough",
                [](UiHitTest&, Scene& s) { Find(s, "Hud/B")->GetComponent<Button>()->SetEnabled(false); },
                {750, 100}, "A"},
        HitCase{"HigherSortOrderCanvasCovers", [](UiHitTest&, Scene& s) { Find(s, "Popup")->SetActive(true); },
                {50, 50}, ""},
        HitCase{"SortOrderBeatsHierarchyOrder",
                [](UiHitTest&, Scene& s) {
                    Find(s, "Popup")->SetActive(true);
                    Find(s, "Popup")->GetComponent<Canvas>()->sortOrder = -1;
                },
                {50, 50}, "Back"},
        HitCase{"PanelWithoutRaycastTargetLetsTouchThrough",
                [](UiHitTest&, Scene& s) {
                    Find(s, "Popup")->SetActive(true);
                    Find(s, "Popup/Modal")->GetComponent<Panel>()->raycastTarget = false;
                },
                {50, 50}, "Back"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiHitTest, RaycastTargetIsWhateverCatchesTheTouch) {
    At("Popup")->SetActive(true);
    EXPECT_EQ(UiHit::RaycastTarget(scene(), {50, 50}), At("Popup/Modal"));
    EXPECT_EQ(UiHit::RaycastTarget(scene(), {250, 50 + 600}), nullptr);
    EXPECT_EQ(UiHit::RaycastTarget(scene(), {650, 1050}), At("Hud/Menu"));  // labels let touches through
}

// Hit testing walks the UI without listing it; it must find what the draw
// list, read from the top, says is under each point.
TEST_F(UiHitTest, HitsMatchTheDrawListReadFromTheTop) {
    At("Popup")->SetActive(true);
    At("Popup/Modal")->SetActive(false);
    auto catches = [](const SceneObject* o) {
        for (const Graphic* g : o->GetComponents<Graphic>())
            if (g->enabled() && g->raycastTarget) return true;
        return false;
    };
    const std::vector<UiDrawItem> items = UiDrawList::Build(scene());
    for (float x = 0; x <= 1080; x += 45)
        for (float y = 0; y <= 1920; y += 45) {
            SceneObject* want = nullptr;
            for (auto it = items.rbegin(); it != items.rend() && !want; ++it)
                if (it->rect.Contains({x, y}) && catches(it->object)) want = it->object;
            ASSERT_EQ(UiHit::RaycastTarget(scene(), {x, y}), want) << x << "," << y;
        }
}

}  // namespace
}  // namespace sf
