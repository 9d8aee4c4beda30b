#pragma once
// The full-screen ad of the advertising simulator, drawn over the game
// while the simulator says one is showing: a card with the ad's kind, a
// countdown to the end of the video and its progress, a close button in the
// top-right corner and a "Learn more" button. The close button ends the ad
// at once (before the end of a rewarded video that earns nothing: the
// simulator withholds the reward); "Learn more" counts as a click on the ad.
// A button acts on release over the same button it was pressed on. While
// the ad shows, it takes every pointer event, so the game sees none.
//
// The simulator is looked up in the world's Services on every use; with no
// simulator installed the overlay never shows.
#include "app/desktop/Painter.h"
#include "app/desktop/PointerCapture.h"

namespace sf {

class AdsSimulator;
class Services;

struct AdOverlayLayout {
    PxRect card;
    PxRect progress;
    PxRect close;
    PxRect learnMore;
};

class AdOverlay : public PointerCapture {
public:
    // `services`: the world's registry, which outlives the overlay.
    explicit AdOverlay(const Services& services) : services_(services) {}

    static AdOverlayLayout LayoutFor(Vec2 output);
    // The ads SDK installed in `services` when it is the simulator, else null.
    static AdsSimulator* SimulatorIn(const Services& services);
    AdsSimulator* Simulator() const { return SimulatorIn(services_); }

    bool Active() const override;
    bool Capture(const PointerEvent& event) override;
    void Draw(Painter& painter) const;

private:
    enum class Target { None, Close, LearnMore };
    static Target TargetAt(Px at, Vec2 output);

    const Services& services_;
    bool pressed_ = false;  // a press began on the overlay
    Target pressTarget_ = Target::None;
};

}  // namespace sf
