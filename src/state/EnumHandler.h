#pragma once
// Enumerations shared between subsystems (their values are the stored and
// compared integers) and the static holder of their current values.
namespace sf {

enum class ShopType { CandyShop = 0, ChocoShop = 1, DonutShop = 2, IcecreamShop = 3 };
enum class PlayerState { Idle = 0, Skateboard = 1 };
enum class PickupType { CashBag = 0, Skateboard = 1 };

// Current values for the whole run; scene loads do not reset them.
class EnumHandler {
public:
    EnumHandler() = delete;

    // Set to CandyShop when the first shop's sequence starts; shelf stocking
    // raises the customer-starting-phase event only while it is CandyShop.
    static inline ShopType _shopType = ShopType::CandyShop;
    // Skateboard while the skateboard mode runs, Idle otherwise.
    static inline PlayerState _playerState = PlayerState::Idle;
    static inline PickupType _pickupType = PickupType::CashBag;
};

}  // namespace sf
