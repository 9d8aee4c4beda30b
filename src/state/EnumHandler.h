#pragma once
// Enumerations shared between subsystems (their values are the stored and
// compared integers) and the holder of their current values, one per game
// (SharedState::EnumHandler). Scene files name a PickupType ("CashBag",
// "Skateboard"); the codec lives here so every field of the type reads so.
#include <array>

#include "platform/ui/NamedEnumCodec.h"

namespace sf {

enum class ShopType { CandyShop = 0, ChocoShop = 1, DonutShop = 2, IcecreamShop = 3 };
enum class PlayerState { Idle = 0, Skateboard = 1 };
enum class PickupType { CashBag = 0, Skateboard = 1 };

inline constexpr std::array<EnumName<PickupType>, 2> kPickupTypeNames{{
    {PickupType::CashBag, "CashBag"},
    {PickupType::Skateboard, "Skateboard"},
}};

template <>
struct FieldCodec<PickupType> : NamedEnumCodec<PickupType, kPickupTypeNames> {};

// Current values for the whole run; scene loads do not reset them.
struct EnumHandler {
    // Set to CandyShop when the first shop's sequence starts; shelf stocking
    // raises the customer-starting-phase event only while it is CandyShop.
    ShopType _shopType = ShopType::CandyShop;
    // Skateboard while the skateboard mode runs, Idle otherwise.
    PlayerState _playerState = PlayerState::Idle;
    PickupType _pickupType = PickupType::CashBag;
};

}  // namespace sf
