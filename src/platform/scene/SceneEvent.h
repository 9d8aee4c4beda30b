#pragma once
// A scene-bound event: a list of bindings { "target": "#id:Type", "call":
// "Operation", "arg": value } set in a scene file and invoked by code
// (button clicks, e_OnComplete). Bindings whose target is gone are skipped.
#include <string>
#include <vector>

#include "platform/scene/FieldCodec.h"
#include "platform/scene/OpArg.h"

namespace sf {

struct OpInfo;

struct Binding {
    Ref<Component> target;
    const OpInfo* op = nullptr;
    OpArg arg;
};

class SceneEvent {
public:
    void Invoke() const;
    void Add(Component* target, const std::string& operation, OpArg arg = {});
    void Clear() { bindings_.clear(); }
    size_t Count() const { return bindings_.size(); }
    const std::vector<Binding>& bindings() const { return bindings_; }

private:
    friend struct FieldCodec<SceneEvent>;
    std::vector<Binding> bindings_;
};

template <>
struct FieldCodec<SceneEvent> {
    static void Read(const Json& j, SceneEvent& out, LoadContext& ctx);
    static Json Write(const SceneEvent& e);
};

}  // namespace sf
