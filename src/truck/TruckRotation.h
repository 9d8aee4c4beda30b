#pragma once
// Which way the truck faces on the road. Scene files name it ("forward",
// "backward").
#include <array>

#include "platform/ui/NamedEnumCodec.h"

namespace sf {

enum class TruckRotation { forward = 0, backward = 1 };

inline constexpr std::array<EnumName<TruckRotation>, 2> kTruckRotationNames{{
    {TruckRotation::forward, "forward"},
    {TruckRotation::backward, "backward"},
}};

template <>
struct FieldCodec<TruckRotation> : NamedEnumCodec<TruckRotation, kTruckRotationNames> {};

}  // namespace sf
