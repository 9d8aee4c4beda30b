/*
 * Draws the simulated full-screen ad and turns pointer events into its close and click actions.
 * Nothing about the ad is stored here: each call asks the simulator for the current view, and only
 * the press in progress is remembered between events. Drawing and hit testing both take their
 * rectangles from LayoutFor, so a button reacts where it is seen as long as the painter's size and
 * the event's output size are the same.
 */
#include "app/desktop/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/services/AdsSimulator.h"
#include "platform/services/Services.h"

namespace sf {
namespace {

constexpr Rgba kShade{10, 10, 16, 240};
constexpr Rgba kCard{242, 242, 247, 255};
constexpr Rgba kInk{30, 30, 40, 255};
constexpr Rgba kTrack{200, 200, 210, 255};
constexpr Rgba kBar{255, 170, 0, 255};
constexpr Rgba kCloseBack{50, 50, 60, 235};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kAction{40, 120, 240, 255};

// Rounds up, so 4.2 s left reads 5 and the finished text appears only once no time remains.
std::string Countdown(const FullScreenView& view) {
    const int seconds = static_cast<int>(std::ceil(view.remainingSeconds()));
    if (view.format == AdFormat::Rewarded)
        return seconds > 0 ? "Reward in " + std::to_string(seconds) + " s" : "Reward earned";
    return seconds > 0 ? "Ad ends in " + std::to_string(seconds) + " s" : "";
}

}  // namespace

// Null both when no ads SDK is installed and when the installed one is another class; callers must
// test for it.
AdsSimulator* AdOverlay::SimulatorIn(const Services& services) {
    return dynamic_cast<AdsSimulator*>(services.Ads());
}

// Sizes follow the output, with minimums that keep the buttons usable in a small window. For 1000
// x 2000 the close button is 100 wide with a margin of 35, so it starts at x 865; the card spans y
// 560 to 1280 and "Learn more" starts at 1346.
AdOverlayLayout AdOverlay::LayoutFor(Vec2 output) {
    const float w = output.x, h = output.y;
    const float unit = std::min(w, h);
    const float close = std::max(32.0f, unit * 0.1f);
    const float margin = close * 0.35f;
    AdOverlayLayout l;
    l.close = {w - margin - close, margin, close, close};
    l.card = {w * 0.1f, h * 0.28f, w * 0.8f, h * 0.36f};
    l.progress = {l.card.x + l.card.w * 0.1f, l.card.y + l.card.h * 0.82f, l.card.w * 0.8f,
                  std::max(4.0f, l.card.h * 0.04f)};
    const float lw = w * 0.5f, lh = std::max(36.0f, unit * 0.11f);
    l.learnMore = {(w - lw) * 0.5f, l.card.y + l.card.h + lh * 0.6f, lw, lh};
    return l;
}

bool AdOverlay::Active() const {
    const AdsSimulator* ads = Simulator();
    return ads && ads->FullScreen().has_value();
}

AdOverlay::Target AdOverlay::TargetAt(Px at, Vec2 output) {
    const AdOverlayLayout l = LayoutFor(output);
    if (l.close.Contains(at)) return Target::Close;
    if (l.learnMore.Contains(at)) return Target::LearnMore;
    return Target::None;
}

bool AdOverlay::Capture(const PointerEvent& e) {
    switch (e.kind) {
        case PointerEvent::Kind::Down:
            if (!Active()) return false;
            // The press is taken even when it hits no button, so that its moves and release stay
            // with the overlay as well.
            pressed_ = true;
            pressTarget_ = TargetAt(e.at, e.output);
            return true;
        case PointerEvent::Kind::Move:
            // A press that outlives the ad still keeps its moves from the game until the release.
            return pressed_ || Active();
        case PointerEvent::Kind::Up: {
            // The release of a press the overlay took is its own, even if
            // the ad ended meanwhile.
            if (!pressed_) return Active();
            pressed_ = false;
            AdsSimulator* ads = Simulator();
            // Sliding off the pressed button cancels the action, yet the event is still consumed.
            // A press and release both outside the buttons match as None and do nothing.
            if (!ads || !ads->FullScreen() || TargetAt(e.at, e.output) != pressTarget_) return true;
            if (pressTarget_ == Target::Close) ads->CloseFullScreen();
            if (pressTarget_ == Target::LearnMore) ads->ClickFullScreen();
            return true;
        }
    }
    return false;
}

void AdOverlay::Draw(Painter& p) const {
    const AdsSimulator* ads = Simulator();
    const std::optional<FullScreenView> view = ads ? ads->FullScreen() : std::nullopt;
    if (!view) return;
    const Vec2 size = p.size();
    const AdOverlayLayout l = LayoutFor(size);
    const float text = std::max(12.0f, std::min(size.x, size.y) * 0.05f);
    p.Rect({0, 0, size.x, size.y}, kShade);
    p.Rect(l.card, kCard);
    const PxRect head{l.card.x, l.card.y + l.card.h * 0.08f, l.card.w, text * 1.4f};
    p.Text("Sponsored", head, TextAlignment::Center, text * 0.8f, kInk, false);
    const PxRect kind{l.card.x, l.card.y + l.card.h * 0.28f, l.card.w, text * 1.6f};
    p.Text(view->format == AdFormat::Rewarded ? "Rewarded video" : "App-open ad", kind, TextAlignment::Center,
           text * 1.2f, kInk, false);
    const PxRect count{l.card.x, l.card.y + l.card.h * 0.55f, l.card.w, text * 1.6f};
    p.Text(Countdown(*view), count, TextAlignment::Center, text, kInk, false);
    p.Rect(l.progress, kTrack);
    // A zero duration counts as finished, which avoids the division and shows a full bar.
    const double done = view->durationSeconds > 0 ? view->elapsedSeconds / view->durationSeconds : 1.0;
    PxRect bar = l.progress;
    bar.w *= static_cast<float>(std::clamp(done, 0.0, 1.0));
    p.Rect(bar, kBar);
    p.Ellipse(l.close, kCloseBack);
    p.Icon(SpriteIcon::Cross, l.close, kWhite);
    p.Rect(l.learnMore, kAction);
    p.Text("Learn more", l.learnMore, TextAlignment::Center, text * 0.9f, kWhite, false);
    p.Flush();
}

}  // namespace sf
