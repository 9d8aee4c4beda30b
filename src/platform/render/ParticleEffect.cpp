/*
 * Keeps no per-frame state: whether a burst runs is worked out on demand from the start time and
 * the world's clock, so playing_ can stay true after duration has passed.
 */
#include "platform/render/ParticleEffect.h"

#include "platform/engine/World.h"
#include "platform/scene/SceneObject.h"

namespace sf {

void ParticleEffect::Play() {
    if (detachOnPlay && transform()->parent()) transform()->SetParent(nullptr, true);
    playing_ = true;
    startTime_ = world().time.time;
    ++playCount_;
}

bool ParticleEffect::isPlaying() const {
    return playing_ && (loop || elapsed() < duration);
}

float ParticleEffect::elapsed() const {
    // Without the playCount_ test, an effect never played would report the whole game time, as
    // startTime_ begins at 0.
    return playCount_ > 0 ? static_cast<float>(world().time.time - startTime_) : 0.0f;
}

void ParticleEffect::OnEnable() {
    if (playOnAwake) Play();
}

}  // namespace sf
