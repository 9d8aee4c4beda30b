#pragma once
// Reading scene-file values into fields and writing them back for dumps.
// FieldCodec<T> is specialised per field type; other modules add their own
// specialisations next to their types. Codecs throw FieldError on bad data.
#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Json.h"
#include "platform/scene/Handle.h"

namespace sf {

class SceneObject;
class World;
class Component;
class TypeInfo;

struct FieldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What a codec needs from the loader: reference resolution in the id space
// of the file being read, and template loading.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    // The world the objects are built in (its assets, clips, ...).
    virtual World& world() = 0;
    // "#id" or "#id/Child/Path" → object; throws FieldError when unresolved.
    virtual SceneObject* ResolveObject(const std::string& ref) = 0;
    // "#id:Type" (or "#id", taking the first component `accepts` approves);
    // throws FieldError when unresolved.
    virtual Component* ResolveComponent(const std::string& ref,
                                        const std::function<bool(const Component*)>& accepts) = 0;
};

std::string JsonTypeName(const Json& j);

template <class T, class Enable = void>
struct FieldCodec;  // no codec: a compile error names the field type

template <>
struct FieldCodec<int> {
    static void Read(const Json& j, int& out, LoadContext&) {
        if (!j.is_number_integer()) throw FieldError("expected an integer, got " + JsonTypeName(j));
        out = j.get<int>();
    }
    static Json Write(const int& v) { return v; }
};
template <>
struct FieldCodec<float> {
    static void Read(const Json& j, float& out, LoadContext&) {
        if (!j.is_number()) throw FieldError("expected a number, got " + JsonTypeName(j));
        out = j.get<float>();
    }
    static Json Write(const float& v) { return v; }
};
template <>
struct FieldCodec<bool> {
    static void Read(const Json& j, bool& out, LoadContext&) {
        if (!j.is_boolean()) throw FieldError("expected true or false, got " + JsonTypeName(j));
        out = j.get<bool>();
    }
    static Json Write(const bool& v) { return v; }
};
template <>
struct FieldCodec<std::string> {
    static void Read(const Json& j, std::string& out, LoadContext&) {
        if (!j.is_string()) throw FieldError("expected text, got " + JsonTypeName(j));
        out = j.get<std::string>();
    }
    static Json Write(const std::string& v) { return v; }
};
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Read(const Json& j, E& out, LoadContext&) {
        if (!j.is_number_integer()) throw FieldError("expected an integer, got " + JsonTypeName(j));
        out = static_cast<E>(j.get<int>());
    }
    static Json Write(const E& v) { return static_cast<int>(v); }
};

// Reads [n0, n1, ...] with exactly `count` numbers.
void ReadFloats(const Json& j, float* out, int count, const char* what);

template <>
struct FieldCodec<Vec3> {
    static void Read(const Json& j, Vec3& out, LoadContext&) { ReadFloats(j, &out.x, 3, "[x, y, z]"); }
    static Json Write(const Vec3& v) { return Json::array({v.x, v.y, v.z}); }
};
template <>
struct FieldCodec<Vec2> {
    static void Read(const Json& j, Vec2& out, LoadContext&) { ReadFloats(j, &out.x, 2, "[x, y]"); }
    static Json Write(const Vec2& v) { return Json::array({v.x, v.y}); }
};
// Rotations are written as Euler angles in degrees.
template <>
struct FieldCodec<Quat> {
    static void Read(const Json& j, Quat& out, LoadContext&) {
        float e[3];
        ReadFloats(j, e, 3, "[x, y, z] degrees");
        out = Quat::Euler(e[0], e[1], e[2]);
    }
    static Json Write(const Quat& q) {
        Vec3 e = q.EulerAngles();
        return Json::array({e.x, e.y, e.z});
    }
};
// "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] in 0..1.
template <>
struct FieldCodec<Color> {
    static void Read(const Json& j, Color& out, LoadContext&);
    static Json Write(const Color& c);
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(const Json& j, std::vector<T>& out, LoadContext& ctx) {
        if (!j.is_array()) throw FieldError("expected a list, got " + JsonTypeName(j));
        out.clear();
        out.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            try {
                FieldCodec<T>::Read(j[i], out[i], ctx);
            } catch (const FieldError& e) {
                throw FieldError("[" + std::to_string(i) + "]: " + e.what());
            }
        }
    }
    static Json Write(const std::vector<T>& v) {
        Json a = Json::array();
        for (const T& x : v) a.push_back(FieldCodec<T>::Write(x));
        return a;
    }
};

template <class T, size_t N>
struct FieldCodec<std::array<T, N>> {
    static void Read(const Json& j, std::array<T, N>& out, LoadContext& ctx) {
        if (!j.is_array() || j.size() > N)
            throw FieldError("expected a list of at most " + std::to_string(N));
        for (size_t i = 0; i < j.size(); ++i) FieldCodec<T>::Read(j[i], out[i], ctx);
    }
    static Json Write(const std::array<T, N>& v) {
        Json a = Json::array();
        for (const T& x : v) a.push_back(FieldCodec<T>::Write(x));
        return a;
    }
};

// Name of a referenced object for dumps: "#Path/To/Object", or null.
Json RefToJson(const Object* target);

template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(const Json& j, Ref<T>& out, LoadContext& ctx) {
        if (j.is_null()) {
            out.Reset();
            return;
        }
        if (!j.is_string()) throw FieldError("expected a reference \"#id\", got " + JsonTypeName(j));
        const std::string ref = j.get<std::string>();
        if constexpr (std::is_same_v<T, SceneObject>) {
            out = ctx.ResolveObject(ref);
        } else {
            Component* c = ctx.ResolveComponent(
                ref, [](const Component* x) { return dynamic_cast<const T*>(x) != nullptr; });
            T* t = dynamic_cast<T*>(c);
            if (!t) throw FieldError("\"" + ref + "\" is not a component of the field's type");
            out = t;
        }
    }
    static Json Write(const Ref<T>& r) { return RefToJson(r.Get()); }
};

}  // namespace sf
