#include "platform/scene/Handle.h"

#include <cassert>

namespace sf {
namespace {
uint32_t gFreeHead = 0;
size_t gLive = 0;
}  // namespace

uint32_t HandleTable::Acquire(Object* object, uint32_t& generation) {
    auto& s = slots_;
    uint32_t index;
    if (gFreeHead != 0) {
        index = gFreeHead;
        gFreeHead = s[index].nextFree;
    } else {
        index = static_cast<uint32_t>(s.size());
        s.emplace_back();
    }
    s[index].object = object;
    s[index].nextFree = 0;
    generation = s[index].generation;
    ++gLive;
    return index;
}

void HandleTable::Release(uint32_t index) {
    auto& s = slots_;
    assert(index != 0 && index < s.size() && s[index].object);
    s[index].object = nullptr;
    ++s[index].generation;
    if (s[index].generation == 0) s[index].generation = 1;
    s[index].nextFree = gFreeHead;
    gFreeHead = index;
    --gLive;
}

size_t HandleTable::LiveCount() { return gLive; }

Object::Object() { index_ = HandleTable::Acquire(this, generation_); }
Object::~Object() { HandleTable::Release(index_); }

}  // namespace sf
