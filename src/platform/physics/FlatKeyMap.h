#pragma once
// A flat hash map from 64-bit keys to 32-bit values: linear probing over a
// power-of-two table, erase by backward shift (no tombstones), so lookups
// stay short however many keys come and go. The broadphase keys its cells
// and its pairs with it. Iteration order is never used, so results do not
// depend on the table's layout.
#include <cstdint>
#include <vector>

namespace sf {

class FlatKeyMap {
  public:
    static constexpr uint64_t kEmpty = ~0ull;  // no valid key takes this value

    explicit FlatKeyMap(size_t capacity = 16) { Rehash(RoundUp(capacity)); }

    size_t size() const { return size_; }
    void clear() {
        for (Slot& s : slots_) s.key = kEmpty;
        size_ = 0;
    }

    // The value of `key`, or nullptr.
    uint32_t* Find(uint64_t key) {
        for (size_t i = Home(key);; i = (i + 1) & mask_) {
            if (slots_[i].key == key) return &slots_[i].value;
            if (slots_[i].key == kEmpty) return nullptr;
        }
    }
    // Inserts key -> value unless present; returns true when inserted.
    bool Insert(uint64_t key, uint32_t value) {
        if ((size_ + 1) * 2 > slots_.size()) Rehash(slots_.size() * 2);
        for (size_t i = Home(key);; i = (i + 1) & mask_) {
            if (slots_[i].key == key) return false;
            if (slots_[i].key == kEmpty) {
                slots_[i] = {key, value};
                ++size_;
                return true;
            }
        }
    }
    bool Erase(uint64_t key) {
        size_t i = Home(key);
        while (slots_[i].key != key) {
            if (slots_[i].key == kEmpty) return false;
            i = (i + 1) & mask_;
        }
        // Backward shift: pull later entries of the probe run into the hole.
        for (size_t j = (i + 1) & mask_; slots_[j].key != kEmpty; j = (j + 1) & mask_) {
            size_t home = Home(slots_[j].key);
            bool movable = (j > i) ? (home <= i || home > j) : (home <= i && home > j);
            if (movable) {
                slots_[i] = slots_[j];
                i = j;
            }
        }
        slots_[i].key = kEmpty;
        --size_;
        return true;
    }

  private:
    struct Slot {
        uint64_t key = kEmpty;
        uint32_t value = 0;
    };

    static size_t RoundUp(size_t n) {
        size_t c = 16;
        while (c < n) c *= 2;
        return c;
    }
    size_t Home(uint64_t key) const {
        // splitmix64 finaliser: spreads packed coordinates and id pairs.
        key ^= key >> 30;
        key *= 0xbf58476d1ce4e5b9ull;
        key ^= key >> 27;
        key *= 0x94d049bb133111ebull;
        key ^= key >> 31;
        return static_cast<size_t>(key) & mask_;
    }
    void Rehash(size_t capacity) {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(capacity, Slot{});
        mask_ = capacity - 1;
        size_ = 0;
        for (const Slot& s : old)
            if (s.key != kEmpty) Insert(s.key, s.value);
    }

    std::vector<Slot> slots_;
    size_t mask_ = 0;
    size_t size_ = 0;
};

}  // namespace sf
