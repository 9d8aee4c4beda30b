#pragma once
// The ad-break timer: after every `_timer` seconds of play it puts up the
// ad-break panel `_canvas` with a countdown of `counter` seconds in
// `counter_text` (first the countdown's plain text, then whole seconds,
// "F0"); one second after the count reaches 0 it makes the interstitial call
// of AdsUtility (which shows nothing), takes the panel down, and three
// seconds later the next interval starts. All on scaled time: at time scale
// 0 nothing advances.
//
// The first one created becomes Shared(*this).InterstitialCaller.instance
// and survives scene loads; a later one is neither kept nor destroyed and
// runs its own timer. The panel must not hold the timer (hiding it would stop
// the timer's routines).
#include "platform/engine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class Text;

class InterstitialCaller : public Component {
public:
    float _timer = 120;         // seconds of play between two ad breaks
    Ref<SceneObject> _canvas;   // the ad-break panel
    Ref<Text> counter_text;     // the countdown label
    float counter = 0;          // seconds of countdown

    bool startTimeFlag = false;     // the interval runs
    bool showAdOnceFlag = false;    // an ad break is in progress
    bool startCounterFlag = false;  // the countdown runs
    float currentTime = 0;          // seconds left in the interval
    float currCounter = 0;          // seconds left in the countdown

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Describe(TypeBuilder<InterstitialCaller>& t);

private:
    void OpenPanel();
    void ShowCounter(const std::string& text);
    Routine AdBreakRoutine();
    Routine ResetRoutine();
};

}  // namespace sf
