/*
 * Drives the shop's tutorial from a saved step number and reacts to the shop events around it.
 * Start loads the saved state and, when the tutorial is unfinished, starts RunTutorial, which
 * after a wait shows the progress so far and hands over to HandleTutorialFlow. From then on
 * UpdateTutorial moves one step at a time, and TutorialComplete ends the run from whatever step it
 * has reached. The step number lives both in currentTutorialIndex and in the prefs, and the
 * progress display reads the saved one, so saving has to come before drawing.
 */
#include "flow/tutorial/CandyShopSequenceManager.h"

#include "flow/pickups/PickupSpawner.h"
#include "flow/tutorial/NavmeshPathDraw.h"
#include "platform/services/PublisherSdk.h"
#include "platform/services/Services.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "state/CoinsManager.h"
#include "state/PrefKeys.h"
#include "state/SharedState.h"

namespace sf {
namespace {

void SetActiveIfSet(const Ref<SceneObject>& object, bool active) {
    if (SceneObject* o = object.Get()) o->SetActive(active);
}

void SetTextIfSet(const Ref<Text>& label, std::string text) {
    if (Text* t = label.Get()) t->text = std::move(text);
}

}  // namespace

// Asked of the prefs on each call instead of being kept in a member, so the methods here see the
// change as soon as TutorialComplete saves it.
bool CandyShopSequenceManager::IsTutorialComplete() const { return Prefs(*this).IsTutorialComplete() == "true"; }

std::string CandyShopSequenceManager::CounterText(int stepsDone) {
    return std::to_string(stepsDone) + kCounterSuffix;
}

// ---- lifecycle ----

void CandyShopSequenceManager::OnEnable() {
    CandyShopSequenceManagerSlots& slots = Shared(*this).CandyShopSequenceManager;
    slots.a_OnCustomerStartingPhase.Subscribe(this, [this] { InitCustomerStartingPhase(); });
    slots.a_OnFirstPurchaseComplete.Subscribe(this, [this] { OnFirstPurchaseComplete(); });
    slots.a_OnUpdateTutorial.Subscribe(this, [this] { UpdateTutorial(); });
    slots.a_OnToggleInstructionPanel.Subscribe(this, [this](bool flag) { ToggleInstructionPanel(flag); });
    slots.a_OnTutorialComplete.Subscribe(this, [this] { TutorialComplete(); });
}

void CandyShopSequenceManager::OnDisable() {
    CandyShopSequenceManagerSlots& slots = Shared(*this).CandyShopSequenceManager;
    slots.a_OnCustomerStartingPhase.Unsubscribe(this);
    slots.a_OnFirstPurchaseComplete.Unsubscribe(this);
    slots.a_OnUpdateTutorial.Unsubscribe(this);
    slots.a_OnToggleInstructionPanel.Unsubscribe(this);
    slots.a_OnTutorialComplete.Unsubscribe(this);
    // Before Start neither the time nor the scene it belongs to is known yet.
    if (durationLoaded_) Prefs(*this).SetShopDuration(sceneName_, duration);
}

void CandyShopSequenceManager::Start() {
    PrefKeys prefs = Prefs(*this);
    Shared(*this).EnumHandler._shopType = ShopType::CandyShop;
    // Resumes a phase the save already records: the object comes on at once, without the wait and
    // the camera move of StartCustomerPhase.
    if (prefs.IsCustomerStartingPhaseDone() == "true") SetActiveIfSet(obj_customerStartingPhase, true);
    // Known from the start, so a completion before the tutorial shows still counts from the saved step.
    currentTutorialIndex = prefs.TutorialIndex();
    if (IsTutorialComplete()) {
        SetActiveIfSet(buyPoint_driveThru, true);
    } else {
        // Off for the length of the tutorial; TutorialComplete switches it on.
        SetActiveIfSet(cashVideoButton, false);
        StartCoroutine(RunTutorial());
    }
    // Kept for OnDisable, so the time is saved under the name it was loaded with, whichever scene
    // is active by then.
    sceneName_ = prefs.ActiveSceneName();
    duration = prefs.GetShopDuration(sceneName_);
    durationLoaded_ = true;
    NotifyLevel(false);
}

void CandyShopSequenceManager::Update() {
    // Stops counting once ShopComplete has saved "true"; the total is written to the prefs by
    // OnDisable, not here.
    if (Prefs(*this).CandyShopComplete() == "false") duration += world().time.deltaTime;
}

// ---- tutorial ----

Routine CandyShopSequenceManager::RunTutorial() {
    co_await Shared(*this).CustomHelper.GetWait(kTutorialStartSeconds);
    // Completed while waiting (a quick first sale): nothing left to show.
    if (IsTutorialComplete()) co_return;
    // Read again after the wait, since UpdateTutorial may have moved on and saved a new number
    // meanwhile.
    const int done = Prefs(*this).TutorialIndex();
    currentTutorialIndex = done;
    if (Slider* slider = slider_tutorial.Get()) {
        // Steps count from 0, so the bar is full on reaching the last step: 5 steps give a maximum
        // of 4.
        slider->SetMaxValue(static_cast<float>(_tutorialData.size()) - 1);
        slider->SetValue(static_cast<float>(done));
    }
    SetTextIfSet(text_counter, CounterText(done));
    for (int i = 0; i < done; ++i) FillCheckmark(i);
    HandleTutorialFlow();
}

const TutorialData* CandyShopSequenceManager::CurrentStep() const {
    if (currentTutorialIndex < 0 || currentTutorialIndex >= static_cast<int>(_tutorialData.size())) return nullptr;
    return &_tutorialData[static_cast<size_t>(currentTutorialIndex)];
}

void CandyShopSequenceManager::UpdateTutorial() {
    if (IsTutorialComplete()) return;
    const TutorialData* step = CurrentStep();
    // Such a step ends only through TutorialComplete; the last one never advances.
    if (!step || !step->haveTutorialStep) return;
    if (currentTutorialIndex == static_cast<int>(_tutorialData.size()) - 1) return;
    ++currentTutorialIndex;
    // The save must come before UpdateTutorialSlider, which reads the saved number; the other way
    // round the counter and the checkmark would lag one step behind.
    Prefs(*this).SetTutorialIndex(currentTutorialIndex);
    HandleTutorialFlow();
    UpdateTutorialSlider();
}

// Presents the current step without changing the step number, so calling it again shows the same
// step. With no current step it only hides the pointer.
void CandyShopSequenceManager::HandleTutorialFlow() {
    const TutorialData* step = CurrentStep();
    if (!step) {
        SetActiveIfSet(obj_pointer, false);
        return;
    }
    SetActiveIfSet(step->trigger, true);
    if (Transform* place = step->_pointerPos.Get()) {
        if (Transform* pointer = obj_pointer.Get()) {
            pointer->SetPositionAndRotation(place->position(), place->rotation());
            pointer->SetActive(true);
        }
        if (NavmeshPathDraw* line = _navmeshPathDraw.Get()) {
            // Just sets the goal; with recalculatePath set and the line not stopped,
            // NavmeshPathDraw::Update computes the path at its next timed redraw.
            line->gameObject()->SetActive(true);
            line->destination = place;
        }
    } else {
        SetActiveIfSet(obj_pointer, false);  // the line keeps its last destination
    }
    SetTextIfSet(text_instruction, step->message);
    ToggleInstructionPanel(true);
}

void CandyShopSequenceManager::UpdateTutorialSlider() {
    const int done = Prefs(*this).TutorialIndex();
    SetTextIfSet(text_counter, CounterText(done));
    if (Slider* slider = slider_tutorial.Get()) {
        // The tween runs on for half a second after this method returns, so its callbacks hold a
        // Ref and test it at each use instead of keeping the raw pointer.
        const Ref<Slider> target = slider;
        Tweens::Float(
            slider, [target] { return target ? target->value() : 0.0f; },
            [target](float v) {
                if (Slider* s = target.Get()) s->SetValue(v);
            },
            static_cast<float>(done), kProgressSeconds);
    }
    // The mark belongs to the step just finished: moving from step 2 to step 3 saves 3, so mark 2
    // is filled and the counter reads "3 / 8".
    FillCheckmark(done - 1);
}

void CandyShopSequenceManager::FillCheckmark(int index) {
    // With no step done the index is -1, and there may be fewer marks than steps; both cases are
    // ignored.
    if (index < 0 || index >= static_cast<int>(checkmarks.size())) return;
    RectTransform* mark = checkmarks[static_cast<size_t>(index)].Get();
    if (!mark) return;
    Tweens::Scale(mark->gameObject(), kCheckmarkScale, kProgressSeconds)->SetEase(Ease::OutBounce);
    if (Image* image = mark->gameObject()->GetComponent<Image>()) image->color = Color::White();
}

void CandyShopSequenceManager::ToggleInstructionPanel(bool _flag) {
    // Once the flag is saved, a_OnToggleInstructionPanel no longer reaches the panel, so a zone
    // that hides instructions cannot cut the closing message short.
    if (IsTutorialComplete()) return;
    SetActiveIfSet(panel_instruction, _flag);
}

void CandyShopSequenceManager::TutorialComplete() {
    // Both the first sale and a_OnTutorialComplete lead here; this test makes the later arrival do
    // nothing, so the step number is not raised again and no extra pickup is spawned.
    if (IsTutorialComplete()) return;
    PrefKeys prefs = Prefs(*this);
    ++currentTutorialIndex;
    prefs.SetTutorialIndex(currentTutorialIndex);
    SetTextIfSet(text_instruction, kCompleteMessage);
    ToggleInstructionPanel(true);  // still allowed: the flag is saved next
    prefs.SetIsTutorialComplete("true");
    UpdateTutorialSlider();
    SetActiveIfSet(obj_pointer, false);
    if (NavmeshPathDraw* line = _navmeshPathDraw.Get()) line->gameObject()->SetActive(false);
    SetActiveIfSet(cashVideoButton, true);
    // Starts the pickup cycle: with the tutorial still open, PickupSpawner::Start left its
    // countdown off, and this spawn sets it going.
    if (PickupSpawner* pickups = _pickupSpawner.Get()) pickups->SpawnRandomPickup();
    StartCoroutine(HideInstructionLater());
}

Routine CandyShopSequenceManager::HideInstructionLater() {
    co_await Shared(*this).CustomHelper.GetWait(kCompleteMessageSeconds);
    // Set directly, because ToggleInstructionPanel does nothing once the tutorial is complete.
    SetActiveIfSet(panel_instruction, false);
}

// ---- the sequence around it ----

void CandyShopSequenceManager::InitCustomerStartingPhase() { StartCoroutine(StartCustomerPhase()); }

Routine CandyShopSequenceManager::StartCustomerPhase() {
    co_await Shared(*this).CustomHelper.GetWait(kCustomerPhaseSeconds);
    SetActiveIfSet(obj_customerStartingPhase, true);
    if (const Transform* target = customerSpawnTarget.Get())
        Shared(*this).CameraFollow.a_OnMoveToTarget.Raise(target->position());
}

void CandyShopSequenceManager::OnFirstPurchaseComplete() {
    Prefs(*this).SetIsFirstPurchaseComplete("true");
    // Returns at once if the tutorial has already ended, so the drive-thru is switched on out
    // here, where it appears in either case.
    TutorialComplete();
    SetActiveIfSet(buyPoint_driveThru, true);
}

void CandyShopSequenceManager::ShopComplete() {
    PrefKeys prefs = Prefs(*this);
    if (prefs.CandyShopComplete() != "false") return;
    // Saved before the bonus, so a repeated call stops at the test above and the 750 is added
    // once; it also ends the time count in Update.
    prefs.SetCandyShopComplete("true");
    SetActiveIfSet(panel_chocoShopUnlocked, true);
    if (CoinsManager* wallet = _coinsManager.Get()) wallet->AddMoney(kShopCompleteBonus);
    NotifyLevel(true);
}

void CandyShopSequenceManager::CompleteOkBtn() { SetActiveIfSet(panel_chocoShopUnlocked, false); }

// Each Start reports the level as started, even in a finished shop; completion is reported from
// ShopComplete, behind its saved flag. Without a publisher nothing is sent.
void CandyShopSequenceManager::NotifyLevel(bool completed) {
    PublisherSdk* publisher = world().services().Publisher();
    if (!publisher) return;
    if (completed)
        publisher->LevelCompleted(kLevel, LevelType::Regular);
    else
        publisher->LevelStarted(kLevel, LevelType::Regular);
}

void CandyShopSequenceManager::Describe(TypeBuilder<CandyShopSequenceManager>& t) {
    using M = CandyShopSequenceManager;
    t.Name("CandyShopSequenceManager")
        .Field("_coinsManager", &M::_coinsManager)
        .Field("_navmeshPathDraw", &M::_navmeshPathDraw)
        .Field("_pickupSpawner", &M::_pickupSpawner)
        .Field("obj_customerStartingPhase", &M::obj_customerStartingPhase)
        .Field("customerSpawnTarget", &M::customerSpawnTarget)
        .Field("buyPoint_driveThru", &M::buyPoint_driveThru)
        .Field("_tutorialData", &M::_tutorialData)
        .Field("panel_instruction", &M::panel_instruction)
        .Field("text_instruction", &M::text_instruction)
        .Field("obj_pointer", &M::obj_pointer)
        .Field("slider_tutorial", &M::slider_tutorial)
        .Field("text_counter", &M::text_counter)
        .Field("checkmarks", &M::checkmarks)
        .Field("panel_chocoShopUnlocked", &M::panel_chocoShopUnlocked)
        .Field("cashVideoButton", &M::cashVideoButton)
        .Field("currentTutorialIndex", &M::currentTutorialIndex)
        .Field("duration", &M::duration)
        .Op("ShopComplete", &M::ShopComplete)
        .Op("CompleteOkBtn", &M::CompleteOkBtn)
        .Op("UpdateTutorial", &M::UpdateTutorial)
        .Op("TutorialComplete", &M::TutorialComplete)
        .Op("InitCustomerStartingPhase", &M::InitCustomerStartingPhase)
        .Op("OnFirstPurchaseComplete", &M::OnFirstPurchaseComplete)
        .Op("HandleTutorialFlow", &M::HandleTutorialFlow)
        .Op("UpdateTutorialSlider", &M::UpdateTutorialSlider)
        .Op("ToggleInstructionPanel", &M::ToggleInstructionPanel);
}

}  // namespace sf
