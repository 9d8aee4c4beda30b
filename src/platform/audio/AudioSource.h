#pragma once
// A sound emitter on a scene object. `clip`, `volume`, `loop` and `mute` are
// plain fields (scene data, and set directly by code); changes reach the
// backend at the next frame. Playback time is the world's unscaled time,
// advanced by the world's AudioSystem (which a world with sources must have
// installed) before each frame's Update, so a clip of length L started
// at frame time t reads isPlaying() until the frame whose time is t + L,
// whatever backend renders it. Muting keeps playback (and isPlaying) going.
// Disabling the source or its object stops it; with playOnAwake set it
// starts again whenever it is enabled. Play on a disabled source does nothing.
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/ClipField.h"
#include "platform/scene/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class AudioSource : public Component {
public:
    ClipPtr clip;
    float volume = 1;  // 0..1
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;

    // Plays `clip` from its start (restarting it if it was playing).
    void Play();
    // Plays `other` once on top of whatever plays, at volume × volumeScale;
    // it is not affected by `clip` or `loop` and ends with its own length.
    void PlayOneShot(const ClipPtr& other, float volumeScale = 1);
    // Stops the clip and every one-shot.
    void Stop();
    // The clip or a one-shot is sounding.
    bool isPlaying() const { return main_.voice != 0 || !oneShots_.empty(); }
    // Seconds into the clip (0 when not playing).
    double time() const { return main_.voice ? main_.position : 0; }

    void OnEnable() override;
    void OnDisable() override;

    // Called by AudioSystem once per frame with the engine's unscaled time.
    void Tick(double unscaledNow);

    static void Describe(TypeBuilder<AudioSource>& t);

private:
    struct Playback {
        VoiceId voice = 0;
        ClipPtr clip;
        double startTime = 0;  // engine unscaled time at Play
        double position = 0;   // seconds into the clip at the last tick
        float volumeScale = 1;
    };
    Playback Begin(const ClipPtr& c, bool looping, float volumeScale);
    // Brings `p` to `now`; false when a non-looping playback has ended.
    static bool MoveOn(Playback& p, double now, bool looping);
    // Pushes field changes (mute, volume, loop) to the backend.
    void SyncSettings();

    Playback main_;
    std::vector<Playback> oneShots_;
    bool sentMute_ = false;
    float sentVolume_ = 1;
    bool sentLoop_ = false;
};

}  // namespace sf
