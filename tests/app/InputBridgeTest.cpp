// SDL events pushed into the queue, as a user's mouse, finger and keyboard
// would make them, reach the game through the desktop session: the pointer
// (flipped to the bottom-left origin), button clicks, keys, and steering
// keys as a finger on the floating stick.
#include <gtest/gtest.h>

#include <ostream>

#include <vector>

#include "platform/ui/Button.h"
#include "player/Joystick.h"
#include "tests/app/DesktopTestKit.h"

namespace sf::desktop_test {
namespace {

// Takes window coordinates, with y counted down from the top. The event only waits in SDL's queue
// until the next session->Step(); SDL copies it, so the local variable may go away.
void PushMouseButton(bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

// The held button must be given in the motion's state mask, as SDL does for a real drag; the
// earlier press event does not fill it in.
void PushMouseMotion(int x, int y, bool held) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.state = held ? SDL_BUTTON_LMASK : 0;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
}

// Finger positions are fractions of the window from 0 to 1, not pixels, with y again counted from
// the top. The id tells fingers apart across down and up events.
void PushFinger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
}

class InputBridgeTest : public DesktopTest {
protected:
    // One frame is run before any event is pushed, so the tests act on a scene that is already
    // going.
    void SetUp() override {
        Load("shop.json");
        Open();
        session->Step();
    }
    // A snapshot of the pointer after a step. down and up hold just for the frame of the change,
    // while held lasts from press to release, so it must be taken again after each step.
    struct PointerState {
        bool down, held, up;
        Vec2 at;
    };
    PointerState Pointer() {
        return {input().PointerWentDown(0), input().PointerHeld(0), input().PointerWentUp(0),
                input().pointerPosition()};
    }
};

// The window is 960 high, so window y 900 becomes 60, 850 becomes 110 and 840 becomes 120. The
// release carries a position of its own, which must arrive too even without a motion event before
// it.
TEST_F(InputBridgeTest, MousePressDragAndReleaseReachInputWithYFlipped) {
    PushMouseButton(true, 100, 900);
    session->Step();
    PointerState p = Pointer();
    EXPECT_TRUE(p.down && p.held);
    EXPECT_EQ(p.at, (Vec2{100, 60}));

    PushMouseMotion(150, 850, true);
    session->Step();
    p = Pointer();
    EXPECT_TRUE(!p.down && p.held);
    EXPECT_EQ(p.at, (Vec2{150, 110}));

    PushMouseButton(false, 160, 840);
    session->Step();
    p = Pointer();
    EXPECT_TRUE(p.up && !p.held);
    EXPECT_EQ(p.at, (Vec2{160, 120}));
}

TEST_F(InputBridgeTest, ClickOnAButtonRunsItsBoundOperation) {
    // "Buy" covers x 170..370, y 100..180 (bottom-left): window y 780..860.
    PushMouseButton(true, 270, 820);
    session->Step();
    // The press alone marks the button; the tap is counted after the release. That release is two
    // pixels off, still inside the button, so a slight slip of the hand does not lose the click.
    EXPECT_EQ(world().ui().PressedButton(), scene().FindObject("Canvas/Buy")->GetComponent<Button>());
    PushMouseButton(false, 272, 818);
    session->Step();
    EXPECT_EQ(Taps(), 1);
}

// Both events are queued before the first step. If they were merged into one final state, the
// button would look as if it had never been down. Two steps are allowed for the click to come
// through.
TEST_F(InputBridgeTest, PressAndReleaseWithinOneFrameStillClicks) {
    PushMouseButton(true, 270, 820);
    PushMouseButton(false, 270, 820);
    session->Step();
    session->Step();
    EXPECT_EQ(Taps(), 1);
}

// Finger 7 lands first and stays the pointer until it lifts. Its 0.5, 0.25 is window point 270,
// 240, which is 270, 720 from the bottom. Finger 8 may neither move the pointer nor release it.
TEST_F(InputBridgeTest, FirstFingerIsThePointerAndOthersAreIgnored) {
    PushFinger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
    PushFinger(SDL_FINGERDOWN, 8, 0.9f, 0.9f);
    session->Step();
    EXPECT_TRUE(input().PointerWentDown(0));
    EXPECT_EQ(input().pointerPosition(), (Vec2{270, 720}));
    PushFinger(SDL_FINGERUP, 8, 0.9f, 0.9f);
    session->Step();
    EXPECT_TRUE(input().PointerHeld(0)) << "the second finger lifting must not lift the pointer";
    PushFinger(SDL_FINGERUP, 7, 0.5f, 0.25f);
    session->Step();
    EXPECT_TRUE(input().PointerWentUp(0));
}

// Pairs the SDL scancode that is pushed with the game key that must come out.
struct KeyCase {
    const char* name;
    SDL_Scancode code;
    Key key;
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }


// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base next to the one InputBridgeTest already has.
class DebugKeyTest : public InputBridgeTest, public ::testing::WithParamInterface<KeyCase> {};

// Checks both edges, since a key that went down but never came up would stay held for the game.
TEST_P(DebugKeyTest, KeyReachesTheGame) {
    PushKey(GetParam().code, true);
    session->Step();
    EXPECT_TRUE(input().GetKeyDown(GetParam().key));
    PushKey(GetParam().code, false);
    session->Step();
    EXPECT_TRUE(input().GetKeyUp(GetParam().key));
}

INSTANTIATE_TEST_SUITE_P(Table, DebugKeyTest,
                         ::testing::Values(KeyCase{"M", SDL_SCANCODE_M, Key::M}, KeyCase{"S", SDL_SCANCODE_S, Key::S},
                                           KeyCase{"A", SDL_SCANCODE_A, Key::A},
                                           KeyCase{"Space", SDL_SCANCODE_SPACE, Key::Space}),
                         [](const auto& info) { return std::string(info.param.name); });

// No mouse or key release is pushed: both must come from the focus event, because a release made
// outside the window might never arrive and would leave the game with a held pointer and key.
TEST_F(InputBridgeTest, FocusLossLetsGoOfThePointerAndKeys) {
    PushMouseButton(true, 100, 100);
    PushKey(SDL_SCANCODE_M, true);
    session->Step();
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
    session->Step();
    EXPECT_TRUE(input().PointerWentUp(0));
    EXPECT_TRUE(input().GetKeyUp(Key::M));
}

// ---- steering keys drive the floating stick ----

class SteeringTest : public DesktopTest {
protected:
    // The stick can only be looked up once the scene is open. A failed ASSERT in SetUp skips the
    // test body, so the tests may use the pointer without a check.
    void SetUp() override {
        Load("stick.json");
        Open();
        session->Step();
        stick = scene().FindObjectOfType<Joystick>();
        ASSERT_NE(stick, nullptr);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) session->Step();
    }
    Joystick* stick = nullptr;
};

// Each step lists only the keys that change, and the others stay as the steps before left them.
// Step 1 adds RIGHT to the held UP and expects both parts at 0.7071, so a diagonal has length 1
// and is no faster than a straight line. The last step releases everything, which the tracking
// check after the loop relies on.
TEST_F(SteeringTest, KeysSteerLikeADragAndNeverPressTheButtonUnderTheFirstOrigin) {
    struct Step {
        std::vector<std::pair<SDL_Scancode, bool>> keys;
        Vec2 direction;
    };
    const float d = 0.70710678f;
    const std::vector<Step> steps{
        {{{SDL_SCANCODE_UP, true}}, {0, 1}},
        {{{SDL_SCANCODE_RIGHT, true}}, {d, d}},
        {{{SDL_SCANCODE_UP, false}}, {1, 0}},
        {{{SDL_SCANCODE_RIGHT, false}, {SDL_SCANCODE_LEFT, true}}, {-1, 0}},
        // Letters are the game's own keys (the trail's S and A): they never steer.
        {{{SDL_SCANCODE_LEFT, false}, {SDL_SCANCODE_S, true}, {SDL_SCANCODE_A, true}}, {0, 0}},
        {{{SDL_SCANCODE_S, false}, {SDL_SCANCODE_A, false}, {SDL_SCANCODE_LEFT, true}}, {-1, 0}},
        {{{SDL_SCANCODE_DOWN, true}}, {-d, -d}},
        {{{SDL_SCANCODE_LEFT, false}, {SDL_SCANCODE_DOWN, false}}, {0, 0}},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        for (auto [code, down] : steps[i].keys) PushKey(code, down);
        Frames(3);  // down at the origin, then moved: two frames at most
        EXPECT_NEAR(stick->direction.x, steps[i].direction.x, 1e-4f) << "step " << i;
        EXPECT_NEAR(stick->direction.y, steps[i].direction.y, 1e-4f) << "step " << i;
    }
    EXPECT_FALSE(stick->isTracking());
    // The "Shop" button covers the first origin (the lower middle): the
    // finger went down elsewhere, so the button was never clicked.
    EXPECT_EQ(Taps(), 0);
}

// UP stays held while the mouse presses, so two sources want the stick at once and the mouse must
// win: the pointer is then at its place, 960 - 200 = 760. Moving from window y 200 to 150 is a
// drag upwards, hence direction y of 1.
TEST_F(SteeringTest, RealPointerTakesOverFromTheKeys) {
    PushKey(SDL_SCANCODE_UP, true);
    Frames(3);
    EXPECT_TRUE(stick->isTracking());
    PushMouseButton(true, 100, 200);
    Frames(2);
    EXPECT_TRUE(input().PointerHeld(0));
    EXPECT_EQ(input().pointerPosition(), (Vec2{100, 760}));
    PushMouseMotion(100, 150, true);  // drag up
    Frames(1);
    EXPECT_NEAR(stick->direction.y, 1, 1e-4f);
    PushMouseButton(false, 100, 150);
    // The key is released together with the mouse, so no steering key is left to move the stick
    // when the direction is checked for zero.
    PushKey(SDL_SCANCODE_UP, false);
    Frames(2);
    EXPECT_FALSE(input().PointerHeld(0));
    EXPECT_EQ(stick->direction, Vec2{});
}

}  // namespace
}  // namespace sf::desktop_test
