#pragma once
// The shop's trash manager, one per scene with service stations: it keeps
// the shared trash list (Shared().TrashCleaner.l_trash, oldest first),
// hires the cleaner when a cleaner video pays out, and counts its working
// time down on the timer panel.
//
// While enabled it hears a_AddTrashToList (a Trash enabled: appended) and
// a_EnableCleaner (the game manager's cleaner reward: ActivateCleaner).
//
// Hiring: a cleaner is made from cleanerPrefab at t_spawnPoint, the timer
// panel shows and the video button hides. Every frame the frame time comes
// off currentTime and text_timer reads "mm:ss" (90 s left: "01:30"; the
// first frame after hiring with _timer 90 reads "01:29"); at 0 the panel
// hides, the cleaner is destroyed with whatever it carries and the video
// button is back. Neither the countdown nor the cleaner outlives the scene.
//
// The list only ever holds trash still lying somewhere: every pick-up
// takes its own piece's entry out (Item), and entries whose trash is gone
// (thrown away, or of a scene since left) or already taken are dropped
// before the list is read, so a cleaner never waits on one.
#include <vector>

#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class Text;

class TrashCleaner : public Component {
  public:
    // ---- set in the scene ----
    Prefab cleanerPrefab;          // with Cleaner, NavAgent and a trigger zone
    Ref<Transform> t_spawnPoint;   // where the cleaner appears and waits
    float _timer = 0;              // seconds a hired cleaner works
    Ref<SceneObject> panel_timer;  // the countdown panel
    Ref<Text> text_timer;          // its label
    Ref<SceneObject> cleanerVideoBtn;

    // ---- run time ----
    float currentTime = 0;  // seconds left
    bool startTimer = false;
    float minutes = 0;  // as shown
    float seconds = 0;
    Ref<SceneObject> currentCleaner;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Appends `trash` unless it is listed already (a piece disabled and
    // enabled again stays one entry).
    void AddTrashToList(Transform* trash);
    // Hires the cleaner for _timer seconds. One already working keeps
    // working and its time starts again: a second cleaner would never be
    // sent home.
    void ActivateCleaner();

    // Drops the entries of trash that no longer lies anywhere: destroyed
    // (or of an earlier scene), or taken by a carrier.
    static void DropStaleTrash(std::vector<Ref<Transform>>& list);

    static void Describe(TypeBuilder<TrashCleaner>& t);

  private:
    void ShowTime();
    void TimeUp();
};

}  // namespace sf
