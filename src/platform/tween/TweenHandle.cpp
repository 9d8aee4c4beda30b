#include "platform/tween/TweenHandle.h"

#include "platform/tween/Tween.h"
#include "platform/tween/TweenSystem.h"

namespace sf {

TweenHandle::TweenHandle(Tween* tween) {
    if (tween && tween->live_) {
        index_ = tween->index_;
        generation_ = tween->generation_;
    }
}

Tween* TweenHandle::Get() const {
    return TweenSystem::Instance().Find(index_, generation_);
}

Tween* TweenHandle::operator->() const {
    Tween* t = Get();
    return t ? t : &TweenSystem::Instance().Inert();
}

bool TweenHandle::IsPlaying() const {
    Tween* t = Get();
    return t && t->IsPlaying();
}

void TweenHandle::Kill(bool complete) const {
    if (Tween* t = Get()) t->Kill(complete);
}

}  // namespace sf
