#pragma once
// The gameplay screen's owner, one per shop scene: start and in-game
// screens, settings panel, the free-cash, pickup and cleaner offers and the
// reward message, and the background music that follows the saved music
// setting. Its operations are registered by name for the scene's buttons.
//
// Watch-a-video buttons go through RewardedVideoGate; offline or without a
// ready video the gate opens a generic panel, nothing is granted and the
// offer stays open. Each reward action (the Give* operations) only posts its
// work to the main-thread queue, so it may be started from any thread while
// the manager lives; the work runs in a later frame, and not at all once the
// manager is gone. One earned video grants its reward once (the gate drops
// repeated reports).
//
// A buy point offered for a video is unlocked by watching one: entering it
// shows a video whose reward completes the buy point the player stands on.
#include <string>

#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "state/EnumHandler.h"

namespace sf {

class AudioSource;
class CoinsManager;
class MainThreadQueue;
class Text;

class GameManager : public Component {
public:
    static constexpr int kFrameRate = 60;
    // The free-cash offer grants 100, although its panel is named after 150.
    static constexpr int kFreeCashReward = 100;
    static constexpr int kCashBagReward = 200;

    // ---- set in the scene ----
    Ref<CoinsManager> _coinsManager;
    Ref<SceneObject> startPanel;
    Ref<SceneObject> gamePanel;
    Ref<SceneObject> panel_coins150;
    Ref<SceneObject> panel_rewardSuccess;
    Ref<Text> text_cashReward;
    Ref<SceneObject> panel_cashPickup;
    Ref<SceneObject> panel_skatePickup;
    Ref<SceneObject> panel_cleanerVideo;
    Ref<SceneObject> panel_settings;
    Ref<AudioSource> as_bg;  // background music

    // The start screen has been left (once per scene load).
    bool isgameStarted = false;

    // "CONGRATULATIONS!\r\nYOU GOT " + coins + " CASH."
    static std::string RewardMessage(int coins);

    // Sets the target frame rate.
    void Awake() override;
    // Subscribes to the four slots of Shared().GameManager, then CheckBgMusic.
    void OnEnable() override;
    void OnDisable() override;

    // ---- menu ----
    // The first call only: "Click", start screen off, in-game screen on.
    void StartGame();
    // "Click", then the sound player's own toggle.
    void SoundToggle();
    // Mutes the background music while the saved music setting is 0.
    void CheckBgMusic();
    void ToggeSettingsPanel(bool _toggle);
    // "Click", then the scene at that build index replaces this one.
    void OpenScene(int index);

    // ---- offers (panels) ----
    void Show150CoinsPanel();
    void Hide150CoinsPanel();
    // Opens the offer of the pickup touched.
    void PickupTrigger(PickupType type);
    void ToggleCashPickup(bool _toggle);
    void ToggleSkatePickup(bool _toggle);
    void ToggleCleanerPanel(bool _toggle);

    // ---- watch-a-video buttons ----
    void ShowRewardVideoFor150Coins();
    void ShowVideoForCashPickup();
    void ShowVideoForSkatePickup();
    void ShowVideoForCleaner();
    void ShowRewardedVideoForBuyPoint();
    void ShowRewardedVideoForParkingSlot();

    // ---- reward actions (post their work) ----
    // Message, success panel, wallet + _coins, free-cash offer closed.
    void GiveCoinsReward(int _coins);
    // Message, success panel, wallet + _coins, cash-bag offer closed, the bag
    // hidden and the pickup cycle told.
    void GivePickupCoinsReward(int _coins);
    // Skateboard offer closed, the ride started, the board hidden, the
    // pickup cycle told, the per-shop and lifetime counts raised by one.
    void GiveSkateReward();
    // Cleaner offer closed, the cleaner started.
    void GiveCleanerReward();
    // Completes the buy point the player stands on, if any.
    void GiveBuyPointReward();
    // Completes the parking-slot buy point the player stands on, if any.
    void GiveParkingSlotReward();

    static void Describe(TypeBuilder<GameManager>& t);

private:
    // Hands `work` to the main-thread queue; touches only values taken when
    // the manager woke, so any thread may call it.
    template <class Work>
    void Post(Work work);

    void ShowCashReward(int coins);
    void PlayClick();

    MainThreadQueue* queue_ = nullptr;
    Ref<GameManager> self_;
};

}  // namespace sf
