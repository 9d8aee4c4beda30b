#pragma once
// An animation controller as data: named bool and trigger parameters, a
// current named state and a playback speed. It animates nothing itself;
// the renderer reads it, and tests read its history of writes.
//
// Parameters: a name's kind (bool or trigger) is fixed by the scene's
// `bools`/`triggers` lists or, when both lists are empty, by its first
// write. Writing an undeclared name to a declared set, or a name as the
// other kind, logs an error once and does nothing. States likewise: with
// a `states` list, Play of another name logs and does nothing.
//
// Triggers stay set until consumed: ConsumeTrigger (the renderer, when it
// starts the triggered clip) or ResetTrigger clears them. Setting a trigger
// that is already set leaves one pending firing, as in a state machine
// whose transition has not run yet.
//
// History: every write (also one that repeats the current value) is
// recorded, newest last, keeping the last kHistoryCapacity entries.
// `initialState` is entered when the component wakes and is not recorded.
#include <cstddef>
#include <deque>
#include <utility>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorChange.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class Animator : public Component {
public:
    static constexpr size_t kHistoryCapacity = 64;

    // ---- scene fields ----
    std::string initialState;
    float speed = 1;
    std::vector<std::string> bools;
    std::vector<std::string> triggers;
    std::vector<std::string> states;

    void Awake() override;

    void SetBool(std::string_view name, bool value);
    // False for a name never set.
    bool GetBool(std::string_view name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(std::string_view name) const;
    // True once per pending firing, clearing it.
    bool ConsumeTrigger(std::string_view name);

    void Play(const std::string& state);
    const std::string& currentState() const { return state_; }
    bool IsInState(std::string_view state) const { return state_ == state; }

    const std::deque<AnimatorChange>& history() const { return history_; }
    void ClearHistory() { history_.clear(); }

    static void Describe(TypeBuilder<Animator>& t) {
        t.Name("Animator")
            .Field("initialState", &Animator::initialState)
            .Field("speed", &Animator::speed)
            .Field("bools", &Animator::bools)
            .Field("triggers", &Animator::triggers)
            .Field("states", &Animator::states);
        t.Op("Play", &Animator::Play).Op("SetTrigger", &Animator::SetTrigger).Op("ResetTrigger", &Animator::ResetTrigger);
    }

private:
    struct Param {
        bool isTrigger = false;
        bool value = false;
    };
    // The parameter `name` of that kind, created if allowed; null (logged) otherwise.
    Param* Writable(std::string_view name, bool isTrigger);
    const Param* Find(std::string_view name) const;
    Param* Find(std::string_view name) {
        return const_cast<Param*>(static_cast<const Animator*>(this)->Find(name));
    }
    void Record(AnimatorChangeKind kind, std::string_view name, bool value);
    void Problem(const std::string& message);

    // A handful per animator and read every frame: a short list beats a tree.
    std::vector<std::pair<std::string, Param>> params_;
    std::string state_;
    std::deque<AnimatorChange> history_;
    std::set<std::string, std::less<>> reported_;
};

}  // namespace sf
