/*
 * Keeps the process-wide list of component type descriptions, and the JSON conversions shared by
 * operations and fields. A description arrives through Store, which TypeRegistry::Of reaches on
 * the first use of a type; after that Find and All hand out plain pointers to it. Those pointers
 * stay valid because each entry sits in its own unique_ptr and nothing here removes one. The
 * converters check the kind of JSON value first and throw FieldError on a mismatch.
 */
#include "platform/scene/TypeRegistry.h"

#include <cmath>
#include <mutex>

namespace sf {
namespace {
// The descriptions of the program's component types. Like the types they
// describe they are one per process, not per world; each is created once
// (on first use of its type) and never changes after, so worlds on several
// threads share them. The lock guards the list while a type joins it.
struct TypeList {
    std::mutex mutex;
    std::vector<std::unique_ptr<TypeInfo>> types;
};
// A function-local static is built on the first call, so a type registered during static
// initialisation finds the list ready.
TypeList& Types() {
    static TypeList list;
    return list;
}
}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view n) const {
    for (const FieldInfo& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const OpInfo* TypeInfo::FindOp(std::string_view n) const {
    // The map's transparent comparator (std::less<>) lets a string_view be looked up without
    // building a std::string.
    auto it = ops.find(n);
    return it == ops.end() ? nullptr : &it->second;
}

const TypeInfo& TypeRegistry::Store(std::unique_ptr<TypeInfo> info) {
    TypeList& list = Types();
    std::lock_guard lock(list.mutex);
    // Taken under the lock from the size before the push, so ids are unique and start at 1: with
    // four types stored, the next gets 5. ComponentIs uses the id as an index into the isA memo.
    info->id = static_cast<uint32_t>(list.types.size() + 1);
    list.types.push_back(std::move(info));
    return *list.types.back();
}

// Matches the exact registered name; a type that has not yet gone through Of or Add gives null.
const TypeInfo* TypeRegistry::Find(std::string_view name) {
    TypeList& list = Types();
    std::lock_guard lock(list.mutex);
    for (auto& t : list.types)
        if (t->name == name) return t.get();
    return nullptr;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    TypeList& list = Types();
    std::lock_guard lock(list.mutex);
    std::vector<const TypeInfo*> out;
    for (auto& t : list.types) out.push_back(t.get());
    return out;
}

// The C++ type returned for each kind must be the one TypeBuilder::Get asks for, since Get yields
// a default value on a mismatch. Float accepts the integer 3, but Int rejects 3.0.
OpArg ArgFromJson(const Json& j, ArgKind kind) {
    switch (kind) {
        case ArgKind::None:
            if (!j.is_null()) throw FieldError("operation takes no argument");
            return std::monostate{};
        case ArgKind::Int:
            if (!j.is_number_integer()) throw FieldError("argument must be an integer");
            return j.get<int>();
        case ArgKind::Float:
            if (!j.is_number()) throw FieldError("argument must be a number");
            return j.get<float>();
        case ArgKind::Bool:
            if (!j.is_boolean()) throw FieldError("argument must be true or false");
            return j.get<bool>();
        case ArgKind::Text:
            if (!j.is_string()) throw FieldError("argument must be text");
            return j.get<std::string>();
    }
    return std::monostate{};
}

// ---- codecs shared by many field types ----

std::string JsonTypeName(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::string: return "text";
        case Json::value_t::array: return "a list";
        case Json::value_t::object: return "an object";
        case Json::value_t::number_float: return "a number";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "an integer";
        default: return "an unsupported value";
    }
}

// `out` must have room for `count` floats. Values are stored as they are checked, so [1, "x", 3]
// sets out[0] before the throw.
void ReadFloats(const Json& j, float* out, int count, const char* what) {
    if (!j.is_array() || static_cast<int>(j.size()) != count)
        throw FieldError(std::string("expected ") + what + ", got " + JsonTypeName(j));
    for (int i = 0; i < count; ++i) {
        if (!j[static_cast<size_t>(i)].is_number())
            throw FieldError(std::string("expected ") + what + " with numbers");
        out[i] = j[static_cast<size_t>(i)].get<float>();
    }
}

void FieldCodec<Color>::Read(const Json& j, Color& out, LoadContext&) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        auto hex = [&](size_t at) -> float {
            return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f;
        };
        // This check comes before any call to `hex`, so stoi sees only two hex digits. "#ff8000"
        // gives 1, 128/255 (about 0.502) and 0, with alpha 1.
        bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                  s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!ok) throw FieldError("expected a colour \"#rrggbb\" or \"#rrggbbaa\", got \"" + s + "\"");
        out = {hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 1.0f};
        return;
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        // Starting from ones leaves alpha at 1 when the list has three numbers. Reading into a
        // local array also keeps `out` unchanged if an element is bad.
        float c[4] = {1, 1, 1, 1};
        ReadFloats(j, c, static_cast<int>(j.size()), "[r, g, b, a]");
        out = {c[0], c[1], c[2], c[3]};
        return;
    }
    throw FieldError("expected a colour, got " + JsonTypeName(j));
}

Json FieldCodec<Color>::Write(const Color& c) { return Json::array({c.r, c.g, c.b, c.a}); }

}  // namespace sf
