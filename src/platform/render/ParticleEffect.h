#pragma once
// A short burst of particles as data: Play() starts it and isPlaying()
// holds for `duration` seconds of scaled game time (or until Stop(); a
// looping effect plays until Stop()). The drawer shows `burstCount`
// particles spreading from the object.
//
// detachOnPlay: Play() first moves the effect's object to the scene root,
// keeping its world position, so the burst stays where it was played while
// its former parent moves on, deactivates or is destroyed.
// Deactivating the effect's own object stops it.
#include <cstdint>

#include "platform/math/Color.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class ParticleEffect : public Component {
public:
    float duration = 1;
    int burstCount = 12;
    bool loop = false;
    bool playOnAwake = false;
    bool detachOnPlay = false;
    Color color = Color::White();
    float particleSize = 0.2f;

    void Play();
    void Stop() { playing_ = false; }
    bool isPlaying() const;
    // Seconds since the last Play (0 when never played).
    float elapsed() const;
    // How many times Play ran.
    int playCount() const { return playCount_; }

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    static void Describe(TypeBuilder<ParticleEffect>& t) {
        t.Name("ParticleEffect")
            .Field("duration", &ParticleEffect::duration)
            .Field("burstCount", &ParticleEffect::burstCount)
            .Field("loop", &ParticleEffect::loop)
            .Field("playOnAwake", &ParticleEffect::playOnAwake)
            .Field("detachOnPlay", &ParticleEffect::detachOnPlay)
            .Field("color", &ParticleEffect::color)
            .Field("particleSize", &ParticleEffect::particleSize);
        t.Op("Play", &ParticleEffect::Play).Op("Stop", &ParticleEffect::Stop);
    }

private:
    bool playing_ = false;
    double startTime_ = 0;
    int playCount_ = 0;
};

}  // namespace sf
