/*
 * Binds named operations of components to an event and calls them in the order they were added.
 * Add does this from code and Read from JSON; both look the operation up once and store a pointer
 * to its OpInfo, so Invoke needs no search by name. Those OpInfo records must therefore outlive
 * the event.
 */
#include "platform/scene/SceneEvent.h"

#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

void SceneEvent::Invoke() const {
    auto copy = bindings_;  // a call may change this event
    for (const Binding& b : copy)
        if (Component* c = b.target.Get(); c && b.op) b.op->call(c, b.arg);
}

void SceneEvent::Add(Component* target, const std::string& operation, OpArg arg) {
    const OpInfo* op = target ? target->Type().FindOp(operation) : nullptr;
    // A null target takes this path too, so it is logged and nothing is added.
    if (!op) {
        Log::Error("SceneEvent: no operation \"" + operation + "\"");
        return;
    }
    bindings_.push_back({target, op, std::move(arg)});
}

void FieldCodec<SceneEvent>::Read(const Json& j, SceneEvent& out, LoadContext& ctx) {
    if (!j.is_array()) throw FieldError("expected a list of {target, call, arg}");
    // The old bindings go first, and an entry that throws later leaves those read before it in
    // place.
    out.bindings_.clear();
    for (size_t i = 0; i < j.size(); ++i) {
        const Json& b = j[i];
        std::string where = "[" + std::to_string(i) + "]: ";
        if (!b.is_object() || !b.contains("target") || !b["target"].is_string() || !b.contains("call") ||
            !b["call"].is_string())
            throw FieldError(where + "expected {\"target\": \"#id:Type\", \"call\": \"Operation\"}");
        // Accepts a component of any type, so a target without ":Type" gives the object's first
        // component.
        Component* c = ctx.ResolveComponent(b["target"].get<std::string>(),
                                            [](const Component*) { return true; });
        std::string call = b["call"].get<std::string>();
        const OpInfo* op = c->Type().FindOp(call);
        if (!op) throw FieldError(where + c->Type().name + " has no operation \"" + call + "\"");
        try {
            // A missing "arg" is read as null, and the operation's own kind decides whether that
            // will do. The catch below adds the index and operation name, as in "[1]: Open: ...".
            OpArg arg = ArgFromJson(b.contains("arg") ? b["arg"] : Json(nullptr), op->arg);
            out.bindings_.push_back({c, op, std::move(arg)});
        } catch (const FieldError& e) {
            throw FieldError(where + call + ": " + e.what());
        }
    }
}

Json FieldCodec<SceneEvent>::Write(const SceneEvent& e) {
    Json a = Json::array();
    for (const Binding& b : e.bindings()) {
        Json o;
        o["target"] = RefToJson(b.target.Get());
        o["call"] = b.op ? b.op->name : "";
        a.push_back(o);
    }
    return a;
}

}  // namespace sf
