#pragma once
// One description per component type: its name, a factory, its fields (for
// scene files and dumps) and its named operations (for delayed calls by
// name, button bindings and scene-bound events). A type describes itself in
//   static void Describe(TypeBuilder<T>& t) { t.Name("X").Field("speed", &T::speed); }
// Plain records used as field values describe their fields the same way with
//   static void Describe(FieldList<T>& f).
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/OpArg.h"

namespace sf {

struct FieldInfo {
    std::string name;
    std::function<void(void* object, const Json& value, LoadContext& ctx)> read;
    std::function<Json(const void* object)> write;
};

struct OpInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component* target, const OpArg& arg)> call;
};

class TypeInfo {
public:
    std::string name;
    std::function<std::unique_ptr<Component>()> create;  // null for abstract types
    std::vector<FieldInfo> fields;
    std::map<std::string, OpInfo, std::less<>> ops;
    uint32_t hooks = 0;
    // Among the Starts due in one frame, and among the Awake/OnEnable of the
    // objects of one scene load, lower orders run first (default 0; equal
    // orders keep their queue or file order). A type whose Start or OnEnable
    // sets up what others use when they start or are enabled (the name of
    // the scene, a manager others raise events to) takes a negative order,
    // so no scene file has to place its object first.
    int startOrder = 0;

    const FieldInfo* FindField(std::string_view n) const;
    const OpInfo* FindOp(std::string_view n) const;

    uint32_t id = 0;  // registration order, from 1

    // Memo of "a component of this exact type is a `query`", indexed by the
    // query's id (0 unknown, 1 no, 2 yes), filled by ComponentIs: component
    // lookups run every frame, and dynamic_cast is slow. Atomic because the
    // answer is a fact about types, shared by every world in the process;
    // two threads that fill one entry write the same value.
    static constexpr uint32_t kIsAMemoSize = 1024;
    mutable std::unique_ptr<std::atomic<uint8_t>[]> isA{new std::atomic<uint8_t>[kIsAMemoSize]{}};
};

// Converts a JSON value to the argument an operation expects; throws FieldError.
OpArg ArgFromJson(const Json& j, ArgKind kind);

template <class T>
class FieldList {
public:
    explicit FieldList(std::vector<FieldInfo>& fields) : fields_(fields) {}

    template <class M>
    FieldList& Field(std::string name, M T::*member) {
        fields_.push_back(FieldInfo{
            std::move(name),
            [member](void* o, const Json& j, LoadContext& ctx) {
                FieldCodec<M>::Read(j, static_cast<T*>(o)->*member, ctx);
            },
            [member](const void* o) { return FieldCodec<M>::Write(static_cast<const T*>(o)->*member); }});
        return *this;
    }

private:
    std::vector<FieldInfo>& fields_;
};

template <class T>
class TypeBuilder : public FieldList<T> {
public:
    explicit TypeBuilder(TypeInfo& info) : FieldList<T>(info.fields), info_(info) {}

    TypeBuilder& Name(std::string n) {
        info_.name = std::move(n);
        return *this;
    }
    TypeBuilder& StartOrder(int order) {
        info_.startOrder = order;
        return *this;
    }
    template <class M>
    TypeBuilder& Field(std::string name, M T::*member) {
        FieldList<T>::Field(std::move(name), member);
        return *this;
    }
    TypeBuilder& Op(std::string name, void (T::*fn)()) {
        AddOp(std::move(name), ArgKind::None, [fn](Component* c, const OpArg&) { (static_cast<T*>(c)->*fn)(); });
        return *this;
    }
    TypeBuilder& Op(std::string name, void (T::*fn)(int)) {
        AddOp(std::move(name), ArgKind::Int,
              [fn](Component* c, const OpArg& a) { (static_cast<T*>(c)->*fn)(Get<int>(a)); });
        return *this;
    }
    TypeBuilder& Op(std::string name, void (T::*fn)(float)) {
        AddOp(std::move(name), ArgKind::Float,
              [fn](Component* c, const OpArg& a) { (static_cast<T*>(c)->*fn)(Get<float>(a)); });
        return *this;
    }
    TypeBuilder& Op(std::string name, void (T::*fn)(bool)) {
        AddOp(std::move(name), ArgKind::Bool,
              [fn](Component* c, const OpArg& a) { (static_cast<T*>(c)->*fn)(Get<bool>(a)); });
        return *this;
    }
    TypeBuilder& Op(std::string name, void (T::*fn)(const std::string&)) {
        AddOp(std::move(name), ArgKind::Text,
              [fn](Component* c, const OpArg& a) { (static_cast<T*>(c)->*fn)(Get<std::string>(a)); });
        return *this;
    }
    TypeBuilder& Op(std::string name, void (T::*fn)(std::string)) {
        AddOp(std::move(name), ArgKind::Text,
              [fn](Component* c, const OpArg& a) { (static_cast<T*>(c)->*fn)(Get<std::string>(a)); });
        return *this;
    }

private:
    template <class A>
    static A Get(const OpArg& a) {
        if (const A* v = std::get_if<A>(&a)) return *v;
        return A{};
    }
    void AddOp(std::string name, ArgKind kind, std::function<void(Component*, const OpArg&)> fn) {
        std::string key = name;
        info_.ops[key] = OpInfo{std::move(name), kind, std::move(fn)};
    }
    TypeInfo& info_;
};

class TypeRegistry {
public:
    // The description of T, created (and its Describe run) on first use.
    template <class T>
    static const TypeInfo& Of() {
        static const TypeInfo& info = Register<T>();
        return info;
    }
    // Registers T so scene files can name it; returns its description.
    template <class T>
    static const TypeInfo& Add() { return Of<T>(); }

    static const TypeInfo* Find(std::string_view name);
    static std::vector<const TypeInfo*> All();

private:
    template <class T>
    static const TypeInfo& Register() {
        auto info = std::make_unique<TypeInfo>();
        info->name = typeid(T).name();
        info->hooks = HookMaskOf<T>();
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            info->create = [] { return std::unique_ptr<Component>(new T()); };
        if constexpr (requires(TypeBuilder<T>& b) { T::Describe(b); }) {
            TypeBuilder<T> b(*info);
            T::Describe(b);
        }
        return Store(std::move(info));
    }
    static const TypeInfo& Store(std::unique_ptr<TypeInfo> info);
};

// Whether `c` is a T, memoised per (exact type, T). Components are always
// created as their registered exact type, so the answer depends on types only.
template <class T>
bool ComponentIs(const Component* c) {
    if constexpr (std::is_same_v<T, Component>) {
        return true;
    } else if constexpr (!std::is_base_of_v<Component, T>) {
        return dynamic_cast<const T*>(c) != nullptr;  // a mixin: cross-cast
    } else {
        const TypeInfo& want = TypeRegistry::Of<T>();
        const TypeInfo& have = c->Type();
        if (&want == &have) return true;
        if (want.id >= TypeInfo::kIsAMemoSize) return dynamic_cast<const T*>(c) != nullptr;
        const uint8_t memo = have.isA[want.id].load(std::memory_order_relaxed);
        if (memo != 0) return memo == 2;
        const bool result = dynamic_cast<const T*>(c) != nullptr;
        have.isA[want.id].store(result ? 2 : 1, std::memory_order_relaxed);
        return result;
    }
}

template <class T>
T* ComponentAs(Component* c) {
    if constexpr (std::is_base_of_v<Component, T>) {
        return static_cast<T*>(c);
    } else {
        return dynamic_cast<T*>(c);
    }
}

// Plain records as field values.
template <class T>
    requires requires(FieldList<T>& f) { T::Describe(f); } && (!std::is_base_of_v<Component, T>)
struct FieldCodec<T> {
    static const std::vector<FieldInfo>& Fields() {
        static const std::vector<FieldInfo> fields = [] {
            std::vector<FieldInfo> f;
            FieldList<T> list(f);
            T::Describe(list);
            return f;
        }();
        return fields;
    }
    static void Read(const Json& j, T& out, LoadContext& ctx) {
        if (!j.is_object()) throw FieldError("expected an object, got " + JsonTypeName(j));
        for (auto it = j.begin(); it != j.end(); ++it) {
            const FieldInfo* f = nullptr;
            for (const FieldInfo& fi : Fields())
                if (fi.name == it.key()) f = &fi;
            if (!f) throw FieldError("unknown field \"" + it.key() + "\"");
            try {
                f->read(&out, it.value(), ctx);
            } catch (const FieldError& e) {
                throw FieldError(it.key() + ": " + e.what());
            }
        }
    }
    static Json Write(const T& v) {
        Json o = Json::object();
        for (const FieldInfo& f : Fields()) o[f.name] = f.write(&v);
        return o;
    }
};

}  // namespace sf
