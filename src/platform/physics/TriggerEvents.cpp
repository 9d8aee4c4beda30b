#include "platform/physics/TriggerEvents.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"

namespace sf {
namespace {

uint32_t HookBitOf(TriggerEvent::Kind k) {
    switch (k) {
        case TriggerEvent::Kind::Enter:
            return kHookTriggerEnter;
        case TriggerEvent::Kind::Stay:
            return kHookTriggerStay;
        case TriggerEvent::Kind::Exit:
            return kHookTriggerExit;
    }
    return 0;
}

void Call(Component* c, TriggerEvent::Kind k, Collider* other) {
    switch (k) {
        case TriggerEvent::Kind::Enter:
            c->OnTriggerEnter(other);
            break;
        case TriggerEvent::Kind::Stay:
            c->OnTriggerStay(other);
            break;
        case TriggerEvent::Kind::Exit:
            c->OnTriggerExit(other);
            break;
    }
}

bool BothLive(const Ref<Collider>& self, const Ref<Collider>& other) {
    Collider* s = self.Get();
    Collider* o = other.Get();
    return s && o && s->isActiveAndEnabled() && o->isActiveAndEnabled();
}

// Calls every listener of `kind` on self's object. Receivers are gathered
// before the first call, since a callback may add or remove components;
// the gathering needs no allocation for the usual handful of listeners on
// one object, and none at all for the most common case, a single one.
void DeliverTo(TriggerEvent::Kind kind, const Ref<Collider>& self, const Ref<Collider>& other) {
    const uint32_t bit = HookBitOf(kind);
    const Collider* mine = self.Get();
    if (!mine) return;
    SceneObject* owner = mine->gameObject();
    if (!(owner->hookUnion() & bit) || !BothLive(self, other)) return;
    const auto& listeners = owner->triggerListeners();
    auto hears = [bit](const SceneObject::TriggerListener& l) {
        return (l.hooks & bit) && !l.component->destroyQueued();
    };
    const auto first = std::find_if(listeners.begin(), listeners.end(), hears);
    if (first == listeners.end()) return;
    if (std::none_of(first + 1, listeners.end(), hears)) {
        Call(first->component, kind, other.Get());  // nothing ran since the check above
        return;
    }
    constexpr size_t kInline = 8;
    std::array<Ref<Component>, kInline> inlineReceivers;
    std::vector<Ref<Component>> moreReceivers;
    size_t count = 0;
    for (auto l = first; l != listeners.end(); ++l) {
        if (!hears(*l)) continue;
        if (count < kInline) {
            inlineReceivers[count] = l->component;
        } else {
            moreReceivers.emplace_back(l->component);
        }
        ++count;
    }
    for (size_t i = 0; i < count; ++i) {
        Component* c = (i < kInline ? inlineReceivers[i] : moreReceivers[i - kInline]).Get();
        if (!c) continue;
        // The first call follows the check above with nothing run between.
        if (i > 0 && !BothLive(self, other)) return;
        Call(c, kind, other.Get());
    }
}

}  // namespace

void DeliverTriggerEvent(const TriggerEvent& e) {
    DeliverTo(e.kind, e.a, e.b);
    DeliverTo(e.kind, e.b, e.a);
}

}  // namespace sf
