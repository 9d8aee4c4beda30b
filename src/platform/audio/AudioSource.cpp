/*
 * Plays one main clip and any number of overlapping one-shots, giving each a backend voice and
 * timing it on the engine's unscaled clock. Begin opens a voice; Tick later pushes changed
 * settings, moves the playbacks on and stops those that have reached their end. The end is worked
 * out from clip length here, not asked of the backend, so isPlaying rests on main_ and oneShots_
 * alone. Enabling registers the source for ticks; disabling stops it and unregisters it.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/engine/World.h"
#include "platform/scene/SceneObject.h"

namespace sf {
namespace {
// Frame times are sums of 1/60-ish steps; a playback that is within this of
// its end has ended, so "exactly the clip length" holds despite rounding.
constexpr double kEndTolerance = 1e-6;
}  // namespace

void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
    t.Name("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("playOnAwake", &AudioSource::playOnAwake);
    t.Op("Play", &AudioSource::Play).Op("Stop", &AudioSource::Stop);
}

// The caller must store the returned Playback, since its voice id is the only handle for stopping
// the sound. Volume times scale is clamped, so 0.8 × 2 is sent as 1.
AudioSource::Playback AudioSource::Begin(const ClipPtr& c, bool looping, float volumeScale) {
    AudioSystem& system = world().audio();
    Playback p{system.NextVoiceId(), c, world().time.unscaledTime, 0, volumeScale};
    system.backend().Play(Voice{p.voice, c, std::clamp(volume * volumeScale, 0.0f, 1.0f),
                                looping, mute});
    sentMute_ = mute;
    sentVolume_ = volume;
    return p;
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) return;  // nothing would ever advance it
    // The old voice is stopped and main_ cleared before the clip is checked, so Play with no clip
    // still ends the previous sound. One-shots play on.
    if (main_.voice) world().audio().backend().Stop(main_.voice);
    main_ = {};
    // A zero length would make the fmod in MoveOn yield NaN for a looping clip.
    if (!clip || clip->length() <= 0) return;
    main_ = Begin(clip, loop, 1);
    sentLoop_ = loop;
}

void AudioSource::PlayOneShot(const ClipPtr& other, float volumeScale) {
    if (!isActiveAndEnabled() || !other || other->length() <= 0) return;
    oneShots_.push_back(Begin(other, false, volumeScale));
}

void AudioSource::Stop() {
    AudioBackend& backend = world().audio().backend();
    if (main_.voice) backend.Stop(main_.voice);
    for (const Playback& p : oneShots_) backend.Stop(p.voice);
    main_ = {};
    oneShots_.clear();
}

void AudioSource::OnEnable() {
    world().audio().Register(this);
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    // Once unregistered, the source drops out of later frames' ticks, and nothing would end its
    // voices.
    Stop();
    world().audio().Unregister(this);
}

bool AudioSource::MoveOn(Playback& p, double now, bool looping) {
    const double length = p.clip->length();
    const double elapsed = std::max(0.0, now - p.startTime);
    if (looping) {
        // Wraps to the current lap: 5 seconds into a 2-second clip gives position 1.
        p.position = std::fmod(elapsed, length);
        return true;
    }
    p.position = elapsed;
    return elapsed < length - kEndTolerance;
}

void AudioSource::SyncSettings() {
    AudioBackend& backend = world().audio().backend();
    if (mute != sentMute_) {
        if (main_.voice) backend.SetMute(main_.voice, mute);
        for (const Playback& p : oneShots_) backend.SetMute(p.voice, mute);
        sentMute_ = mute;
    }
    if (volume != sentVolume_) {
        if (main_.voice) backend.SetVolume(main_.voice, std::clamp(volume, 0.0f, 1.0f));
        for (const Playback& p : oneShots_)
            backend.SetVolume(p.voice, std::clamp(volume * p.volumeScale, 0.0f, 1.0f));
        sentVolume_ = volume;
    }
    // A 2-second clip looping since time 10, with position 1 at its last tick, gets startTime 14
    // when synced at 15, so it ends at 16.
    if (main_.voice && loop != sentLoop_) {
        // Either way playback goes on from the current lap: switched off, the
        // clip plays to its end instead of ending at once.
        main_.startTime = world().time.unscaledTime - main_.position;
        backend.SetLoop(main_.voice, loop);
        sentLoop_ = loop;
    }
}

// Settings are synced first because MoveOn would otherwise measure a loop just switched off from
// its original start and end it at once.
void AudioSource::Tick(double unscaledNow) {
    SyncSettings();
    AudioBackend& backend = world().audio().backend();
    if (main_.voice && !MoveOn(main_, unscaledNow, loop)) {
        backend.Stop(main_.voice);
        main_ = {};
    }
    // The predicate also advances each one-shot's position, and passes false for looping whatever
    // `loop` says.
    std::erase_if(oneShots_, [&](Playback& p) {
        if (MoveOn(p, unscaledNow, false)) return false;
        backend.Stop(p.voice);
        return true;
    });
}

}  // namespace sf
