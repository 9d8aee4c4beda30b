/*
 * Runs a repeating cycle out of two countdowns in Update and two routines. startTimeFlag and
 * startCounterFlag say which countdown is running, and each is cleared when its time reaches 0, so
 * the hand-over happens once. The interval leads to OpenPanel, the countdown to AdBreakRoutine,
 * and ResetRoutine sets startTimeFlag again.
 */
#include "ads/InterstitialCaller.h"

#include <string>

#include "ads/AdsUtility.h"
#include "platform/engine/SceneManager.h"
#include "platform/log/Log.h"
#include "platform/math/TextFormat.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"
#include "state/SharedState.h"

namespace sf {
namespace {

// The walk starts at inner itself, so an object counts as holding itself. A null outer matches
// nothing, which makes an unset panel give false.
bool Holds(const SceneObject* outer, const SceneObject* inner) {
    for (const SceneObject* o = inner; o; o = o->parent())
        if (o == outer) return true;
    return false;
}

}  // namespace

void InterstitialCaller::Awake() {
    Ref<InterstitialCaller>& instance = Shared(*this).InterstitialCaller.instance;
    if (instance) return;
    instance = this;
    world().scenes().KeepAcrossLoads(gameObject()->root());
}

void InterstitialCaller::Start() {
    // Hiding a panel that holds the timer would stop its routines for good.
    if (Holds(_canvas.Get(), gameObject()))
        Log::Error("InterstitialCaller: the ad-break panel holds the timer; the cycle stops after one break.");
    currentTime = _timer;
    startTimeFlag = true;
}

void InterstitialCaller::Update() {
    const float dt = world().time.deltaTime;
    if (startTimeFlag) {
        currentTime -= dt;
        if (currentTime <= 0) {
            startTimeFlag = false;
            OpenPanel();
        }
    }
    // Follows the interval block on purpose of order: a panel opened above loses this frame's dt
    // at once. With counter 5 and dt 0.02 the count is already 4.98 after this Update, and with
    // counter 0 it ends here.
    if (startCounterFlag) {
        currCounter -= dt;
        ShowCounter(FormatF0(currCounter));
        if (currCounter <= 0) {
            startCounterFlag = false;
            StartCoroutine(AdBreakRoutine());
        }
    }
}

void InterstitialCaller::OpenPanel() {
    if (SceneObject* canvas = _canvas.Get()) canvas->SetActive(true);
    currCounter = counter;
    ShowCounter(FormatFloat(currCounter));
    startCounterFlag = true;
}

void InterstitialCaller::ShowCounter(const std::string& text) {
    if (Text* label = counter_text.Get()) label->text = text;
}

Routine InterstitialCaller::AdBreakRoutine() {
    if (showAdOnceFlag) co_await NextFrame();
    showAdOnceFlag = true;
    co_await WaitForSeconds(1);
    AdsUtility::showAd(false);
    StartCoroutine(ResetRoutine());
}

Routine InterstitialCaller::ResetRoutine() {
    if (SceneObject* canvas = _canvas.Get()) canvas->SetActive(false);
    // With _timer 120 and counter 5 a whole cycle takes about 120 + 5 + 1 + 3 = 129 seconds of
    // scaled time.
    co_await WaitForSeconds(3);
    currentTime = _timer;
    startTimeFlag = true;
    showAdOnceFlag = false;
}

void InterstitialCaller::Describe(TypeBuilder<InterstitialCaller>& t) {
    t.Name("InterstitialCaller")
        .Field("_timer", &InterstitialCaller::_timer)
        .Field("_canvas", &InterstitialCaller::_canvas)
        .Field("counter_text", &InterstitialCaller::counter_text)
        .Field("counter", &InterstitialCaller::counter);
}

}  // namespace sf
