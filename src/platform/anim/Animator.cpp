/*
 * Stores named parameters and a current state, checking each write against the scene's lists
 * before accepting it. The parameter setters go through Writable, which finds or creates the entry
 * or reports why not; an accepted write is then passed to Record, while a refused one leaves value
 * and history untouched. Readers use Find, which creates nothing, so asking about an unknown name
 * gives false.
 */
#include "platform/anim/Animator.h"

#include <algorithm>

#include "platform/engine/World.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"

namespace sf {
namespace {

bool Listed(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

void Animator::Awake() {
    // A Play that ran before waking has already set state_, and the initial state must not
    // overwrite it.
    if (!state_.empty() || initialState.empty()) return;
    if (!states.empty() && !Listed(states, initialState)) {
        Problem("no initial state \"" + initialState + "\"");
        return;
    }
    state_ = initialState;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Param* p = Writable(name, false)) {
        p->value = value;
        Record(AnimatorChangeKind::SetBool, name, value);
    }
}

bool Animator::GetBool(std::string_view name) const {
    const Param* p = Find(name);
    return p && !p->isTrigger && p->value;
}

void Animator::SetTrigger(const std::string& name) {
    if (Param* p = Writable(name, true)) {
        p->value = true;
        Record(AnimatorChangeKind::SetTrigger, name, true);
    }
}

void Animator::ResetTrigger(const std::string& name) {
    if (Param* p = Writable(name, true)) {
        p->value = false;
        Record(AnimatorChangeKind::ResetTrigger, name, false);
    }
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const Param* p = Find(name);
    return p && p->isTrigger && p->value;
}

// Clears through Find rather than Writable, so an unknown name is not reported or created, and
// consuming leaves no history entry.
bool Animator::ConsumeTrigger(std::string_view name) {
    Param* p = Find(name);
    if (!p || !p->isTrigger || !p->value) return false;
    p->value = false;
    return true;
}

void Animator::Play(const std::string& state) {
    if (!states.empty() && !Listed(states, state)) {
        Problem("no state \"" + state + "\"");
        return;
    }
    state_ = state;
    Record(AnimatorChangeKind::Play, state, true);
}

Animator::Param* Animator::Writable(std::string_view name, bool isTrigger) {
    const char* kind = isTrigger ? "trigger" : "bool";
    if (Param* p = Find(name)) {
        if (p->isTrigger == isTrigger) return p;
        Problem("\"" + std::string(name) + "\" is not a " + kind + " parameter");
        return nullptr;
    }
    // With bools {"Walk"} and no triggers, SetTrigger("Walk") is refused as the wrong kind and
    // SetTrigger("Jump") as unknown; with both lists empty, either name is created as a trigger.
    const bool declared = Listed(isTrigger ? triggers : bools, name);
    if (!declared && Listed(isTrigger ? bools : triggers, name)) {
        Problem("\"" + std::string(name) + "\" is not a " + kind + " parameter");
        return nullptr;
    }
    if (!declared && (!bools.empty() || !triggers.empty())) {
        Problem("no " + std::string(kind) + " parameter \"" + std::string(name) + "\"");
        return nullptr;
    }
    // The pointer leads into params_, so it holds only until the next emplace_back; callers must
    // use it at once and not keep it.
    return &params_.emplace_back(std::string(name), Param{isTrigger, false}).second;
}

const Animator::Param* Animator::Find(std::string_view name) const {
    for (const auto& [key, param] : params_)
        if (key == name) return &param;
    return nullptr;
}

void Animator::Record(AnimatorChangeKind kind, std::string_view name, bool value) {
    // Dropping the oldest entry first keeps the size at the capacity: the 65th write pushes out
    // the first.
    if (history_.size() == kHistoryCapacity) history_.pop_front();
    history_.push_back({world().time.frameCount, kind, std::string(name), value});
}

void Animator::Problem(const std::string& message) {
    // The full message text is the key, so a repeated mistake logs once per animator while a
    // different name still logs.
    if (!reported_.insert(message).second) return;
    const std::string where = gameObject() ? gameObject()->Path() : std::string("?");
    Log::Error("Animator on " + where + ": " + message);
}

}  // namespace sf
