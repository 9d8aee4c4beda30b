#pragma once
// Generation-checked handles. Every scene object and component is entered
// in its world's handle table when it joins a scene; a Ref<T> keeps the
// table slot and the generation it saw, and reads as null once its target
// has been destroyed, even if the slot is reused later. Slots live in pages
// that never move, so a Ref reads its target with one compare and no
// lookup in a table. A Ref must not outlive the world its target lived in.
// Handles are main-thread only (the thread that ticks their world).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

namespace sf {

class Object;
class World;

struct HandleSlot {
    Object* object = nullptr;
    uint32_t generation = 1;
    uint32_t index = 0;
    HandleSlot* nextFree = nullptr;
};

class HandleTable {
public:
    HandleTable() = default;
    ~HandleTable();
    HandleTable(const HandleTable&) = delete;
    HandleTable& operator=(const HandleTable&) = delete;

    HandleSlot* Acquire(Object* object);
    void Release(HandleSlot* slot);
    size_t LiveCount() const { return live_; }

private:
    static constexpr size_t kPageSize = 1024;
    std::vector<std::unique_ptr<HandleSlot[]>> pages_;
    size_t used_ = 0;  // slots handed out of the last page so far
    HandleSlot* freeHead_ = nullptr;
    size_t live_ = 0;
};

// Base of everything a handle can name. An object gets its handle when it
// joins a world (Bind); until then every Ref to it reads null.
class Object {
public:
    Object() = default;
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // The world this object lives in; only valid once bound.
    World& world() const { return *world_; }
    bool HasWorld() const { return world_ != nullptr; }
    // A number that names the object within its world (0: not bound).
    uint32_t HandleIndex() const { return slot_ ? slot_->index : 0; }
    uint32_t HandleGeneration() const { return generation_; }
    HandleSlot* handleSlot() const { return slot_; }

    // Enters the object in `world`'s handle table (scenes do this when an
    // object or component joins them). Once only.
    void Bind(World& world);

private:
    World* world_ = nullptr;
    HandleSlot* slot_ = nullptr;
    uint32_t generation_ = 0;
};

// A weak, generation-checked reference. Default: null.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {  // NOLINT: implicit on purpose, like a pointer
        if (target) {
            const Object* o = target;
            slot_ = o->handleSlot();
            generation_ = o->HandleGeneration();
        }
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const {
        if (!slot_ || slot_->generation != generation_) return nullptr;
        return static_cast<T*>(slot_->object);
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() {
        slot_ = nullptr;
        generation_ = 0;
    }

private:
    HandleSlot* slot_ = nullptr;
    uint32_t generation_ = 0;
};

}  // namespace sf
