#include "platform/physics/TriggerEvents.h"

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

void DeliverTo(TriggerEvent::Kind kind, const Ref<Collider>& self, const Ref<Collider>& other) {
    if (!BothLive(self, other)) return;
    const uint32_t bit = HookBitOf(kind);
    std::vector<Ref<Component>> receivers;
    for (Component* c : self->gameObject()->GetComponents<Component>())
        if (c->Hooks() & bit) receivers.push_back(c);
    for (const Ref<Component>& r : receivers) {
        Component* c = r.Get();
        if (!c) continue;
        if (!BothLive(self, other)) return;
        Call(c, kind, other.Get());
    }
}

}  // namespace

void DeliverTriggerEvents(const std::vector<TriggerEvent>& events) {
    for (const TriggerEvent& e : events) {
        DeliverTo(e.kind, e.a, e.b);
        DeliverTo(e.kind, e.b, e.a);
    }
}

}  // namespace sf
