#pragma once
// A walkable area too large for one navigation mesh loads without a word
// but leaves the run with no navigation at all, so validate refuses it:
// the union of every walkable markup a file carries (active or not, since
// any of it may be switched on in play) is laid out as the run would lay
// it out and held against the mesh's own tile limit.
#include <string>
#include <vector>

namespace sf {
class Scene;
}

namespace sf::app {

// Problems for the built (deferred) objects of `file`, empty when it fits.
std::vector<std::string> NavSizeProblems(const Scene& built, const std::string& file);

}  // namespace sf::app
