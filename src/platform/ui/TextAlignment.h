#pragma once
// Where text sits in its rectangle (UI text) or around its origin (3D text).
#include <array>

#include "platform/ui/NamedEnumCodec.h"

namespace sf {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

inline constexpr std::array<EnumName<TextAlignment>, 9> kTextAlignmentNames{{
    {TextAlignment::TopLeft, "TopLeft"},
    {TextAlignment::Top, "Top"},
    {TextAlignment::TopRight, "TopRight"},
    {TextAlignment::Left, "Left"},
    {TextAlignment::Center, "Center"},
    {TextAlignment::Right, "Right"},
    {TextAlignment::BottomLeft, "BottomLeft"},
    {TextAlignment::Bottom, "Bottom"},
    {TextAlignment::BottomRight, "BottomRight"},
}};

template <>
struct FieldCodec<TextAlignment> : NamedEnumCodec<TextAlignment, kTextAlignmentNames> {};

}  // namespace sf
