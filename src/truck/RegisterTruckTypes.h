#pragma once
namespace sf {

// The truck on the road between the shops and its camera zones.
void RegisterTruckTypes();

}  // namespace sf
