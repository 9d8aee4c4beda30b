#pragma once
// The enabled components of one type, for lookups made many times a frame
// (the main camera, the UI canvases) that must not walk the whole scene.
// A type adds itself in OnEnable and removes itself in OnDisable, which
// always runs before the component is freed.
#include <algorithm>
#include <vector>

namespace sf {

template <class T>
class EnabledSet {
public:
    static void Add(T* t) {
        auto& l = List();
        if (std::find(l.begin(), l.end(), t) == l.end()) l.push_back(t);
    }
    static void Remove(T* t) {
        auto& l = List();
        l.erase(std::remove(l.begin(), l.end(), t), l.end());
    }
    // In order of enabling.
    static const std::vector<T*>& All() { return List(); }

private:
    static std::vector<T*>& List() {
        static std::vector<T*> list;
        return list;
    }
};

}  // namespace sf
