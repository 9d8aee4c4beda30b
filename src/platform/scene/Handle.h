#pragma once
// Generation-checked handles. Every scene object and component is registered
// in one handle table; a Ref<T> stores (index, generation) and reads as null
// once its target has been destroyed, even if the slot is reused later.
// Handles are main-thread only.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace sf {

// Base of everything a handle can name.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t HandleIndex() const { return index_; }
    uint32_t HandleGeneration() const { return generation_; }

private:
    uint32_t index_;
    uint32_t generation_;
};

struct HandleSlot {
    Object* object = nullptr;
    uint32_t generation = 1;
    uint32_t nextFree = 0;
};

class HandleTable {
public:
    static uint32_t Acquire(Object* object, uint32_t& generation);
    static void Release(uint32_t index);
    static Object* Lookup(uint32_t index, uint32_t generation) {
        if (index == 0 || index >= slots_.size()) return nullptr;
        const Slot& s = slots_[index];
        return s.generation == generation ? s.object : nullptr;
    }
    static size_t LiveCount();

private:
    using Slot = HandleSlot;
    // Inline so every handle read is a bounds check and a compare, no call.
    static inline std::vector<Slot> slots_ = std::vector<Slot>(1);  // slot 0 stays null
};

// A weak, generation-checked reference. Index 0 is null.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {  // NOLINT: implicit on purpose, like a pointer
        if (target) {
            const Object* o = target;
            index_ = o->HandleIndex();
            generation_ = o->HandleGeneration();
        }
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const {
        Object* o = HandleTable::Lookup(index_, generation_);
        return o ? static_cast<T*>(o) : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { index_ = generation_ = 0; }

private:
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace sf
