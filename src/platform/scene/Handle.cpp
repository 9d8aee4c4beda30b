/*
 * Hands out slots that let a reference notice its object is gone. Bind takes a slot and copies its
 * generation; the destructor gives it back, which changes the slot's generation. The table must
 * therefore outlive its objects.
 */
#include "platform/scene/Handle.h"

#include <cassert>

#include "platform/engine/World.h"

namespace sf {

HandleTable::~HandleTable() { assert(live_ == 0 && "objects outlived their world"); }

HandleSlot* HandleTable::Acquire(Object* object) {
    HandleSlot* s = freeHead_;
    if (s) {
        freeHead_ = s->nextFree;
    } else {
        if (pages_.empty() || used_ == kPageSize) {
            // Each page is its own allocation, so slot pointers held by objects stay valid when
            // pages_ grows.
            pages_.push_back(std::make_unique<HandleSlot[]>(kPageSize));
            used_ = 0;
        }
        s = &pages_.back()[used_++];
        // Index 0 stays "not bound".
        s->index = static_cast<uint32_t>((pages_.size() - 1) * kPageSize + used_);
    }
    s->object = object;
    s->nextFree = nullptr;
    ++live_;
    return s;
}

void HandleTable::Release(HandleSlot* s) {
    assert(s && s->object);
    s->object = nullptr;
    ++s->generation;
    // On wrapping around, the generation skips 0 and continues at 1.
    if (s->generation == 0) s->generation = 1;
    s->nextFree = freeHead_;
    freeHead_ = s;
    --live_;
}

void Object::Bind(World& world) {
    assert(!slot_ && "object bound twice");
    world_ = &world;
    slot_ = world.handles.Acquire(this);
    generation_ = slot_->generation;
}

Object::~Object() {
    // An object that was never bound has no slot, and its world_ must not be used.
    if (slot_) world_->handles.Release(slot_);
}

}  // namespace sf
