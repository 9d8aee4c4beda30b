// The advertising simulator's full-screen ads on the desktop: drawn over
// the game while one shows, its close button ends it early (no reward),
// "Learn more" counts as a click, and the game sees none of those touches.
// Window focus becomes the simulator's app-state notifications.
#include <gtest/gtest.h>

#include <atomic>

#include "app/desktop/AdOverlay.h"
#include "platform/services/AdsSimulator.h"
#include "platform/services/Services.h"
#include "tests/app/DesktopTestKit.h"

namespace sf::desktop_test {
namespace {

// Queues press and release together, so a single step may take in both. Positions are cut to whole
// pixels.
void PushClick(Px at) {
    for (bool down : {true, false}) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(at.x);
        e.button.y = static_cast<int>(at.y);
        SDL_PushEvent(&e);
    }
}

class AdOverlayTest : public DesktopTest {
protected:
    // The simulator is installed here, before SetUp loads the scene and opens the window. On the
    // manual clock a load takes 1 second and a show 5.
    AdOverlayTest() {
        ServiceSettings s;
        s.loadLatencySeconds = 1;
        s.showDurationSeconds = 5;
        ads = std::make_unique<AdsSimulator>(s, clock);
        ServiceSet set;
        set.ads = ads.get();
        world().services().Install(set);
    }
    // This body runs before the members are destroyed, so the services are uninstalled while the
    // simulator still exists.
    ~AdOverlayTest() override { world().services().Uninstall(); }

    void SetUp() override {
        Load("shop.json");
        Open();
        session->Step();
    }
    // Moves the manual clock, then waits for the simulator to finish what became due. Zero seconds
    // just lets work already queued complete.
    void Advance(double seconds) {
        clock->Advance(seconds);
        ads->WaitUntilIdle();
    }
    // Leaves a rewarded ad on screen with its full 5 seconds still to run. A failed ASSERT here
    // returns from this helper only, not from the calling test.
    void ShowRewarded() {
        ads->LoadRewardedAd("local-rewarded-1", {}, [this](std::shared_ptr<FullScreenAd> ad, auto) { loaded = ad; });
        Advance(1);
        ASSERT_NE(loaded, nullptr);
        loaded->Show([this](const Reward&) { ++rewards; });
        Advance(0);
        ASSERT_TRUE(ads->FullScreen());
    }
    // Steps frames and reports whether the game saw the pointer go down.
    bool GameSawAPress(int frames) {
        bool seen = false;
        for (int i = 0; i < frames; ++i) {
            session->Step();
            // Checks held as well as down, and keeps the result once set, so a press in any of the
            // frames counts.
            seen = seen || input().PointerWentDown(0) || input().PointerHeld(0);
        }
        return seen;
    }
    // Uses the same 960 height as the pixel checks below, so it has to agree with the window the
    // frames are taken from.
    AdOverlayLayout layout() const { return AdOverlay::LayoutFor({540, 960}); }

    std::shared_ptr<ManualServiceClock> clock = std::make_shared<ManualServiceClock>();
    std::unique_ptr<AdsSimulator> ads;
    std::shared_ptr<FullScreenAd> loaded;
    // Atomic, so the reward callback may run on a different thread from the test's checks.
    std::atomic<int> rewards{0};
};

TEST_F(AdOverlayTest, NothingIsDrawnOverTheGameWithoutAnAd) {
    const FrameImage image = Frame();
    // The player's bluish pixels stand for the uncovered game; the next test expects them gone.
    EXPECT_TRUE(Bluish(AtWorld(image, scene().FindObject("Player")->position())));
}

TEST_F(AdOverlayTest, AnAdCoversTheGameWithItsCloseButton) {
    ShowRewarded();
    const FrameImage image = Frame();
    EXPECT_FALSE(Bluish(AtWorld(image, scene().FindObject("Player")->position())));
    const Px card = layout().card.center();
    // Samples 2 pixels inside the card's edge, at its middle column, to stay clear of the text.
    EXPECT_EQ(image.At(static_cast<int>(card.x), static_cast<int>(layout().card.y + 2)), (Rgba{242, 242, 247, 255}));
    // The countdown in dark ink on the card.
    auto ink = [](Rgba c) { return c.r < 90 && c.g < 90 && c.b < 100; };
    // CountIn measures height from the opposite edge to the layout, so the range is mirrored in
    // 960: a card from 300 to 700 would be counted from 260 to 660.
    EXPECT_GT(CountIn(image, layout().card.x, 960 - (layout().card.y + layout().card.h), layout().card.x + layout().card.w,
                      960 - layout().card.y, ink),
              100);
    // The close button: a white cross on a dark disc.
    const Px close = layout().close.center();
    // The arms of the cross meet at the centre, so that pixel is pure white.
    EXPECT_EQ(image.At(static_cast<int>(close.x), static_cast<int>(close.y)), (Rgba{255, 255, 255, 255}));
}

TEST_F(AdOverlayTest, ClosingEarlyEndsTheAdWithoutRewardAndTheGameSeesNoTouch) {
    ShowRewarded();
    PushClick(layout().close.center());
    EXPECT_FALSE(GameSawAPress(3));
    Advance(0);
    EXPECT_FALSE(ads->FullScreen());
    // Time runs on past the 5-second show to prove that no late reward arrives after the early
    // close.
    Advance(10);  // well past the video's end
    EXPECT_EQ(rewards, 0);
    const std::vector<AdEventRecord> records = ads->events().Records();
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back().kind, AdEventKind::Hidden);
    EXPECT_EQ(records.back().detail, "closed early");
}

TEST_F(AdOverlayTest, LearnMoreCountsAsAClickAndKeepsTheAd) {
    ShowRewarded();
    PushClick(layout().learnMore.center());
    // Called only to step the frames that handle the click; its result is not checked.
    GameSawAPress(2);
    Advance(0);
    EXPECT_EQ(ads->events().Kinds().back(), AdEventKind::Clicked);
    EXPECT_TRUE(ads->FullScreen());
    // The click did not stop the countdown: the remaining 5 seconds complete the show and earn the
    // one reward.
    Advance(5);
    EXPECT_EQ(rewards, 1) << "watched to the end";
}

TEST_F(AdOverlayTest, TouchOnTheCardDoesNothing) {
    ShowRewarded();
    PushClick(layout().card.center());
    EXPECT_FALSE(GameSawAPress(2));
    EXPECT_EQ(Taps(), 0);
    Advance(0);
    EXPECT_TRUE(ads->FullScreen());
}

// The press is queued without a release, so the game holds the pointer when the ad opens. The game
// must then be told the pointer went up, or its hold would last with no release to end it.
TEST_F(AdOverlayTest, PressHeldWhenTheAdAppearsIsLetGoForTheGame) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 100;
    SDL_PushEvent(&e);
    session->Step();
    ASSERT_TRUE(input().PointerHeld(0));
    ShowRewarded();
    session->Step();
    EXPECT_TRUE(input().PointerWentUp(0));
}

TEST_F(AdOverlayTest, FocusChangesAreReportedAsAppStates) {
    std::vector<AppState> heard;
    std::mutex m;
    // The handler captures the local list and mutex by reference, so it has to be unsubscribed
    // before the test returns.
    ads->appStateChanged().Subscribe(this, [&](AppState s) {
        std::lock_guard lock(m);
        heard.push_back(s);
    });
    for (Uint8 ev : {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_LOST,
                     SDL_WINDOWEVENT_FOCUS_GAINED}) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = ev;
        SDL_PushEvent(&e);
    }
    session->Step();
    Advance(0);
    ads->appStateChanged().Unsubscribe(this);
    std::lock_guard lock(m);
    // Already in the foreground at start; repeats are not news.
    EXPECT_EQ(heard, (std::vector<AppState>{AppState::Background, AppState::Foreground}));
}

}  // namespace
}  // namespace sf::desktop_test
