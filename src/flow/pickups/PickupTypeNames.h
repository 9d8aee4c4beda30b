#pragma once
// PickupType is written by name in scene files ("CashBag", "Skateboard").
#include <array>

#include "platform/ui/NamedEnumCodec.h"
#include "state/EnumHandler.h"

namespace sf {

inline constexpr std::array<EnumName<PickupType>, 2> kPickupTypeNames{{
    {PickupType::CashBag, "CashBag"},
    {PickupType::Skateboard, "Skateboard"},
}};

template <>
struct FieldCodec<PickupType> : NamedEnumCodec<PickupType, kPickupTypeNames> {};

}  // namespace sf
