#pragma once
// Drive-thru order files (JSON under an "Orders" folder) are data assets,
// neither scenes nor templates: they are read with the order's own fields,
// and their amounts must make sense (a product named, at least one ordered,
// the upper bound not below the lower one).
#include <filesystem>
#include <string>
#include <vector>

namespace sf {
class World;
}

namespace sf::app {

bool IsOrderAsset(const std::filesystem::path& file);
std::vector<std::string> OrderAssetProblems(World& world, const std::filesystem::path& file);

}  // namespace sf::app
