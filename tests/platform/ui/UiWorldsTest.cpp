// Two games side by side in one process: each world's pointer, clicks,
// screen and canvases are its own. And a UI system that finds no input
// latched before it says so once instead of reading stale or missing input.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiHit.h"
#include "platform/ui/UiPress.h"
#include "tests/platform/ui/UiTestKit.h"

namespace sf {
namespace {

// Play in menu.json: x 40..340, y 100..300 on the 1080×1920 screen.
constexpr Vec2 kOnPlay{190, 200};

// Puts a second engine beside the one UiTest builds, with its own click log. Both load the same
// menu, so a given path or point means the same in each, and anything leaking across shows up as a
// click or button in the wrong world.
class UiWorldsTest : public UiTest {
protected:
    // The base constructor has already run InstallUi for the first engine, so registering the UI
    // types and ClickCounter has to tolerate being repeated within one process.
    UiWorldsTest() { InstallUi(other, otherClicks); }
    void SetUp() override {
        ASSERT_EQ(engine.Scenes().LoadNow(UiFixture("menu.json")), "");
        ASSERT_EQ(other.Scenes().LoadNow(UiFixture("menu.json")), "");
    }
    void TickBoth() {
        engine.Tick();
        other.Tick();
    }
    Button* Play(Engine& e) {
        return UiPress::FindByPath(e.ActiveScene(), "Canvas/Panel/Play")->GetComponent<Button>();
    }

    // Members are destroyed in reverse order, so the log has to stay above the engine whose scenes
    // write into it.
    ClickLog otherClicks;
    Engine other;
};

TEST_F(UiWorldsTest, APressInOneWorldClicksOnlyThere) {
    input().FeedPointer(true, kOnPlay);
    TickBoth();
    EXPECT_EQ(ui().PressedButton(), Play(engine));
    EXPECT_EQ(other.world().ui().PressedButton(), nullptr);
    EXPECT_FALSE(other.world().input().PointerHeld(0));
    input().FeedPointer(false, kOnPlay);
    TickBoth();
    EXPECT_EQ(clicks, (ClickLog{"count", "add 5"}));
    EXPECT_EQ(otherClicks, ClickLog{});

    // The other world's tap, fed while this one is held down, stays there.
    input().FeedPointer(true, kOnPlay);
    other.world().input().FeedPointer(true, kOnPlay);
    other.world().input().FeedPointer(false, kOnPlay);
    TickBoth();
    // The other world's down and up were both fed before a single frame; a second one leaves room
    // for a release handled a frame late.
    TickBoth();
    // Still the two entries of the first tap, because this world's second press has not been
    // released.
    EXPECT_EQ(clicks.size(), 2u);
    EXPECT_EQ(otherClicks, (ClickLog{"count", "add 5"}));
    EXPECT_EQ(ui().PressedButton(), Play(engine));
}

TEST_F(UiWorldsTest, PointerOverUiIsPerWorld) {
    input().FeedPointer(false, kOnPlay);
    other.world().input().FeedPointer(false, {500, 1500});
    TickBoth();
    EXPECT_TRUE(ui().PointerOverUi());
    EXPECT_FALSE(other.world().ui().PointerOverUi());
}

// The same UI on a half-size screen in the other world: laid out, listed
// and hit at half scale there, unchanged here.
TEST_F(UiWorldsTest, LayoutFollowsEachWorldsScreen) {
    // Half of 1080×1920 in both directions, so Play's left edge goes from 40 to 20 and its width
    // from 300 to 150. No frame runs after the resize, so the rectangles must follow the screen
    // size without waiting for a Tick.
    other.world().screen.SetSize(540, 960);
    const Rect here = Play(engine)->gameObject()->GetComponent<RectTransform>()->ScreenRect();
    const Rect there = Play(other)->gameObject()->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_NEAR(here.min.x, 40, 1e-3f);
    EXPECT_NEAR(here.width(), 300, 1e-3f);
    EXPECT_NEAR(there.min.x, 20, 1e-3f);
    EXPECT_NEAR(there.width(), 150, 1e-3f);

    auto rectOf = [](const std::vector<UiDrawItem>& items, const SceneObject* o) {
        auto it = std::find_if(items.begin(), items.end(), [&](const UiDrawItem& i) { return i.object == o; });
        // An object that is not listed gives a default Rect, since end() must not be dereferenced.
        return it == items.end() ? Rect{} : it->rect;
    };
    const std::vector<UiDrawItem> listed = UiDrawList::Build(other.ActiveScene());
    EXPECT_NEAR(rectOf(listed, Play(other)->gameObject()).width(), 150, 1e-3f);
    // The halved point is 95,100, inside Play's halved area of x 20..170 and y 50..150.
    EXPECT_EQ(UiHit::TopmostButtonAt(other.ActiveScene(), kOnPlay * 0.5f), Play(other));
    EXPECT_EQ(UiHit::TopmostButtonAt(engine.ActiveScene(), kOnPlay), Play(engine));
}

TEST_F(UiWorldsTest, EachWorldListsOnlyItsOwnCanvases) {
    // Taken from the other world but compared with both, which works because the two have loaded
    // the same scene.
    const size_t before = other.world().canvases.size();
    MakeCanvas("Extra", 5);
    EXPECT_EQ(other.world().canvases.size(), before);
    EXPECT_EQ(engine.world().canvases.size(), before + 1);
    // An inactive canvas leaves its world's list, so the count falls back without the object being
    // destroyed.
    UiPress::FindByPath(scene(), "Extra")->SetActive(false);
    EXPECT_EQ(engine.world().canvases.size(), before);
}

// ---- frame order ----

class LogCapture {
public:
    // The sink is set through a static call and holds this object's address, so the capture must
    // outlive whatever logs through it. The tests declare it before the engine, which is therefore
    // destroyed first.
    LogCapture() {
        Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) errors.emplace_back(line);
        });
    }
    // An empty sink replaces the lambda before the errors vector it writes to is gone.
    ~LogCapture() { Log::SetSink({}); }
    std::vector<std::string> errors;
};

TEST(UiFrameOrderTest, UiBeforeInputIsReportedOnce) {
    LogCapture log;
    ClickLog clicks;
    Engine engine;
    engine.world().AttachShared(&clicks);
    engine.Install<UiSystem>();
    engine.Install<Input>();
    engine.Run(3);
    // This has to be an ASSERT, because the next line reads element 0. Three frames ran with the
    // wrong install order, yet one error is expected.
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("install Input before UiSystem"), std::string::npos) << log.errors[0];
}

TEST(UiFrameOrderTest, UiWithoutInputIsReportedOnceAndClicksNothing) {
    LogCapture log;
    ClickLog clicks;
    Engine engine;
    // The types are registered by hand because InstallUi would install Input as well, and the menu
    // scene needs them to load.
    RegisterUiTypes();
    TypeRegistry::Add<ClickCounter>();
    engine.world().AttachShared(&clicks);
    UiSystem& ui = engine.Install<UiSystem>();
    ASSERT_EQ(engine.Scenes().LoadNow(UiFixture("menu.json")), "");
    engine.Run(3);
    EXPECT_FALSE(engine.world().HasInput());
    EXPECT_EQ(ui.PressedButton(), nullptr);
    EXPECT_EQ(clicks, ClickLog{});
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("no Input"), std::string::npos) << log.errors[0];
}

}  // namespace
}  // namespace sf
