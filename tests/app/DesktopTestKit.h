#pragma once
// Shared set-up for the desktop front end tests: SDL's dummy video driver
// (no display needed; the frame is drawn off-screen and read back), a fresh
// game (every system, assets from the test fixtures), the desktop fixtures,
// and helpers to find what was drawn where.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/desktop/DesktopSession.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/UiSystem.h"
#include "shell/Game.h"
#include "tests/app/AppTestSupport.h"

namespace sf::desktop_test {

// Counts its taps (the fixtures' buttons call it).
class TapCounter : public Component {
  public:
    int taps = 0;
    void Tap() { ++taps; }
    static void Describe(TypeBuilder<TapCounter>& t) {
        t.Name("TapCounter").Op("Tap", &TapCounter::Tap);
    }
};

inline std::string DesktopFixture(const std::string& name) {
    return std::string(SHOPFLOOR_SOURCE_DIR) + "/tests/fixtures/desktop/" + name;
}

// Environment for SDL, restored when the test ends.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (had_)
            setenv(name_.c_str(), old_.c_str(), 1);
        else
            unsetenv(name_.c_str());
    }

  private:
    std::string name_, old_;
    bool had_ = false;
};

// A key going down or up, as SDL reports a keyboard's.
inline void PushKey(SDL_Scancode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = code;
    SDL_PushEvent(&e);
}

// Colour tests that survive shading: which channel clearly leads.
inline bool Reddish(Rgba c) {
    return c.r > 1.6f * c.g && c.r > 1.6f * c.b;
}
inline bool Greenish(Rgba c) {
    return c.g > 1.6f * c.r && c.g > 1.6f * c.b;
}
inline bool Bluish(Rgba c) {
    return c.b > 1.6f * c.r && c.b > 1.6f * c.g;
}
inline bool Purplish(Rgba c) {
    return c.r > 1.6f * c.g && c.b > 1.6f * c.g;
}

class DesktopTest : public ::testing::Test {
  protected:
    DesktopTest() : DesktopTest(app::test::TestGameOptions()) {}
    // A game on other assets (the real models and templates, say).
    explicit DesktopTest(GameOptions options) : game(std::move(options)) {
        TypeRegistry::Add<TapCounter>();
    }
    ~DesktopTest() override {
        session.reset();  // SDL goes before the game
    }

    World& world() { return game.world(); }
    Input& input() { return world().input(); }
    Scene& scene() { return engine.ActiveScene(); }
    void Load(const std::string& fixture) {
        ASSERT_EQ(engine.Scenes().LoadNow(DesktopFixture(fixture)), "");
    }
    // Taps counted by the scene's TapCounter (the fixtures have one).
    int Taps() {
        const TapCounter* counter = scene().FindObjectOfType<TapCounter>();
        EXPECT_NE(counter, nullptr);
        return counter ? counter->taps : -1;
    }

    // A session on the dummy driver. A counted run keeps the engine's fixed
    // clock and never waits on the wall clock; the default count is more
    // frames than any test steps.
    DesktopSession& Open(DesktopOptions options = {}, std::string font = kDefaultFontPath) {
        if (options.frames < 0) options.frames = 1 << 20;
        session = std::make_unique<DesktopSession>(engine, options, std::move(font));
        const std::string error = session->Open();
        EXPECT_EQ(error, "");
        return *session;
    }
    // One frame through the session, then what it drew.
    FrameImage Frame() {
        session->Step();
        std::optional<FrameImage> image = session->Capture();
        EXPECT_TRUE(image.has_value());
        return image ? *image : FrameImage{};
    }

    Camera* MainCamera() { return Camera::main(world()); }
    // Where a world point is drawn in the captured frame (row 0 at the top).
    Rgba AtWorld(const FrameImage& image, Vec3 at) {
        const Vec3 s = MainCamera()->WorldToScreen(
            at, {static_cast<float>(image.width), static_cast<float>(image.height)});
        return image.At(static_cast<int>(s.x),
                        static_cast<int>(static_cast<float>(image.height) - s.y));
    }
    // A point given in platform screen pixels (origin bottom-left).
    static Rgba AtScreen(const FrameImage& image, float x, float y) {
        return image.At(static_cast<int>(x),
                        static_cast<int>(static_cast<float>(image.height) - y));
    }
    // Pixels inside a platform screen rectangle for which `pick` holds.
    template <class Pick>
    static int CountIn(const FrameImage& image, float x0, float y0, float x1, float y1, Pick pick) {
        int n = 0;
        for (int y = static_cast<int>(static_cast<float>(image.height) - y1);
             y < static_cast<int>(static_cast<float>(image.height) - y0); ++y)
            for (int x = static_cast<int>(x0); x < static_cast<int>(x1); ++x)
                n += pick(image.At(x, y)) ? 1 : 0;
        return n;
    }

    ScopedEnv video{"SDL_VIDEODRIVER", "dummy"};
    ScopedEnv audio{"SDL_AUDIODRIVER", "dummy"};
    Game game;
    Engine& engine = game.engine();
    std::unique_ptr<DesktopSession> session;
};

}  // namespace sf::desktop_test
