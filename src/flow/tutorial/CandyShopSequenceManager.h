#pragma once
// The first shop's guided tutorial and the fixed sequence around it.
//
// The tutorial is a list of steps; the saved TutorialIndex is both the
// number of steps done and the current step, so a restarted game resumes
// where it left (two seconds after the scene starts, with the done steps'
// checkmarks animated again). A step is presented by activating its
// trigger, placing the pointer and the footprint line at its place and
// showing its message. The tutorial ends at the first sale or at a buy point
// marked for it, whichever comes first.
//
// Around it: the customer phase switches on a second after the first
// stocking of a shelf, the drive-thru buy point appears at the first sale
// (and at every start once the tutorial is done), the shop's play time is
// counted until the shop is complete, and the completion bonus is granted
// once.
//
// A saved index outside the step list (a damaged save, or a scene with
// fewer steps) presents no step and advances no further; the tutorial still
// ends the usual way. Unset scene references are skipped.
#include <string>
#include <vector>

#include "platform/engine/Routine.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "state/GameRecords.h"

namespace sf {

class CoinsManager;
class NavmeshPathDraw;
class PickupSpawner;
class RectTransform;
class Slider;
class Text;

class CandyShopSequenceManager : public Component {
public:
    static constexpr float kTutorialStartSeconds = 2;
    static constexpr float kCustomerPhaseSeconds = 1;
    static constexpr float kCompleteMessageSeconds = 4;
    static constexpr float kProgressSeconds = 0.5f;
    static constexpr float kCheckmarkScale = 1.3f;
    static constexpr int kShopCompleteBonus = 750;
    static constexpr int kLevel = 1;
    // The counter's denominator stays 8 whatever the number of steps.
    static constexpr const char* kCounterSuffix = " / 8";
    static constexpr const char* kCompleteMessage = "TUTORIAL COMPLETE!!";

    // ---- set in the scene ----
    Ref<CoinsManager> _coinsManager;
    Ref<NavmeshPathDraw> _navmeshPathDraw;
    Ref<PickupSpawner> _pickupSpawner;
    Ref<SceneObject> obj_customerStartingPhase;
    Ref<Transform> customerSpawnTarget;
    Ref<SceneObject> buyPoint_driveThru;
    std::vector<TutorialData> _tutorialData;
    Ref<SceneObject> panel_instruction;
    Ref<Text> text_instruction;
    Ref<Transform> obj_pointer;
    Ref<Slider> slider_tutorial;
    Ref<Text> text_counter;
    std::vector<Ref<RectTransform>> checkmarks;
    Ref<SceneObject> panel_chocoShopUnlocked;
    Ref<SceneObject> cashVideoButton;

    // ---- run time ----
    int currentTutorialIndex = 0;
    float duration = 0;  // seconds played in this shop

    // The saved flag reads "true".
    bool IsTutorialComplete() const;
    // "3 / 8" for 3 steps done.
    static std::string CounterText(int stepsDone);

    void OnEnable() override;
    void OnDisable() override;
    // Shop type, resumed customer phase, drive-thru or tutorial, play time,
    // the publisher's level start, in this order.
    void Start() override;
    // Counts the play time while the shop is not complete.
    void Update() override;

    // A second later: the customer phase object on, the camera to its target.
    void InitCustomerStartingPhase();
    // Saves the first sale, completes the tutorial, shows the drive-thru.
    void OnFirstPurchaseComplete();
    // One step on, unless the tutorial is done or the step may not advance.
    void UpdateTutorial();
    void HandleTutorialFlow();
    void UpdateTutorialSlider();
    // Only while the tutorial is running.
    void ToggleInstructionPanel(bool _flag);
    void TutorialComplete();
    // Once per save: the next-shop panel, the bonus, the level completed.
    void ShopComplete();
    void CompleteOkBtn();

    static void Describe(TypeBuilder<CandyShopSequenceManager>& t);

private:
    Routine RunTutorial();
    Routine StartCustomerPhase();
    Routine HideInstructionLater();

    // The step at currentTutorialIndex; null outside the list.
    const TutorialData* CurrentStep() const;
    // Scaled up and opaque white: the mark of a done step.
    void FillCheckmark(int index);
    void NotifyLevel(bool completed);

    std::string sceneName_;  // the scene whose play time this is
    bool durationLoaded_ = false;
};

}  // namespace sf
