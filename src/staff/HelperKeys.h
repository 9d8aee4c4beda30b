#pragma once
// The saved keys of a helper station and of its helpers, joined without
// separators, numbers as decimal text.
//
// Station keys, prefName + srNo + suffix ("Helpers" 1 → "Helpers1HelperBuyVal"):
//   HelperBuyVal, CapacityBuyVal, SpeedBuyVal  int, the price of the next purchase
//   Helper                      presence flag (empty text): a helper was hired here
//   CapacityFull, SpeedFull     presence flags ("True"): the perk is full
// Helper keys, srNo + suffix (no shop, no prefName: stations with one srNo
// share them, in every shop):
//   CapacityVal                 int, the helpers' carry capacity
//   SpeedVal                    float, the helpers' walking speed
// The hired count and the speed level are per shop (PrefKeys).
#include <string>
#include <string_view>

namespace sf {

class HelperKeys {
  public:
    HelperKeys() = delete;

    static constexpr std::string_view HelperBuyVal = "HelperBuyVal";
    static constexpr std::string_view CapacityBuyVal = "CapacityBuyVal";
    static constexpr std::string_view SpeedBuyVal = "SpeedBuyVal";
    static constexpr std::string_view Hired = "Helper";
    static constexpr std::string_view CapacityFull = "CapacityFull";
    static constexpr std::string_view SpeedFull = "SpeedFull";

    static std::string Station(std::string_view prefName, int srNo, std::string_view suffix);
    static std::string CapacityVal(int srNo);
    static std::string SpeedVal(int srNo);
};

}  // namespace sf
