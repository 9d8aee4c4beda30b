#pragma once
// Scene-file codec that writes an enum as one of its names ("Box", "Center")
// instead of a number. An enum opts in with a name table and
//   template <> struct FieldCodec<MyEnum> : NamedEnumCodec<MyEnum, kMyEnumNames> {};
#include <array>
#include <string>
#include <utility>

#include "platform/scene/FieldCodec.h"

namespace sf {

template <class E>
struct EnumName {
    E value;
    const char* name;
};

template <class E, const auto& Names>
struct NamedEnumCodec {
    static void Read(const Json& j, E& out, LoadContext&) {
        if (j.is_string()) {
            const std::string text = j.get<std::string>();
            for (const EnumName<E>& n : Names)
                if (text == n.name) {
                    out = n.value;
                    return;
                }
        }
        throw FieldError("expected one of " + Choices() + ", got " + j.dump());
    }
    static Json Write(const E& v) {
        for (const EnumName<E>& n : Names)
            if (n.value == v) return n.name;
        return static_cast<int>(v);
    }

private:
    static std::string Choices() {
        std::string s;
        for (const EnumName<E>& n : Names) s += (s.empty() ? "\"" : ", \"") + std::string(n.name) + "\"";
        return s;
    }
};

}  // namespace sf
