// The models the generator wrote into assets/models: each loads, stands
// where its objects stand, every product has a silhouette of its own, and
// regenerating writes the same bytes that are in the tree.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/render/ModelLoader.h"

namespace sf {
namespace {

namespace fs = std::filesystem;

// Paths start from the source tree given by SHOPFLOOR_SOURCE_DIR, so the tests find the assets
// whatever directory they run in.
const fs::path kAssets = fs::path(SHOPFLOOR_SOURCE_DIR) / "assets";
// File names under models/products without their extension. Each name is compared with all the
// others, so 15 names give 15 * 14 / 2 = 105 pairs.
const std::vector<std::string> kProducts{"Candy", "Lollipop", "Chocolate", "Jelly", "Donut", "IceCream",
                                         "Truffle", "ChocoCookie", "HotCocoa",
                                         "GlazedDonut", "DonutHoles", "Coffee",
                                         "Sundae", "IceLolly", "Milkshake"};
// Furniture and characters stand on the floor at their origin.
const std::vector<std::string> kStanding{"furniture/Machine", "furniture/Shelf", "furniture/BillingDesk",
                                         "characters/Character"};

// A failed load is reported here with the loader's error text, but a gtest ASSERT cannot be used
// in a function that returns a value. The caller therefore has to check for null before it uses
// the model.
std::shared_ptr<const ModelAsset> Load(AssetLibrary& assets, const std::string& path) {
    std::string error;
    auto model = LoadModel(assets, "models/" + path + ".gltf", &error);
    EXPECT_NE(model, nullptr) << error;
    return model;
}

// The model seen from the front (down +Z) on a 1 cm grid: the cells its
// triangles cover.
std::vector<bool> FrontSilhouette(const ModelAsset& model) {
    // The grid runs from -0.6 to 0.6 m on both axes; anything outside it is not counted.
    constexpr int kCells = 120;  // 1.2 m square around the origin
    constexpr float kCell = 0.01f;
    std::vector<bool> covered(kCells * kCells, false);
    // Twice the signed area of the triangle a, b, p: its sign tells on which side of the line from
    // a to b the point lies, and zero means on the line.
    auto edge = [](float ax, float ay, float bx, float by, float px, float py) {
        return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    };
    for (const auto& prim : model.primitives)
        for (size_t t = 0; t + 2 < prim.indices.size(); t += 3) {
            const Vec3 a = prim.positions[prim.indices[t]], b = prim.positions[prim.indices[t + 1]],
                       c = prim.positions[prim.indices[t + 2]];
            for (int y = 0; y < kCells; ++y)
                for (int x = 0; x < kCells; ++x) {
                    // Cells are sampled at their centres: x = 0 gives (0.5 - 60) * 0.01 = -0.595,
                    // and x = 119 gives 0.595.
                    const float px = (x + 0.5f - kCells / 2) * kCell, py = (y + 0.5f - kCells / 2) * kCell;
                    const float e0 = edge(a.x, a.y, b.x, b.y, px, py), e1 = edge(b.x, b.y, c.x, c.y, px, py),
                                e2 = edge(c.x, c.y, a.x, a.y, px, py);
                    // Either sign is accepted as long as the three agree, so triangles facing away
                    // from the viewer fill cells as well and the winding does not matter.
                    if ((e0 >= 0 && e1 >= 0 && e2 >= 0) || (e0 <= 0 && e1 <= 0 && e2 <= 0))
                        covered[size_t(y * kCells + x)] = true;
                }
        }
    return covered;
}

// Shared cells divided by cells covered by either: 300 shared out of 500 gives 0.6. Both grids
// must have the same size. Two empty grids count as identical, so models that cover nothing fail
// the comparison instead of passing it.
float Overlap(const std::vector<bool>& a, const std::vector<bool>& b) {
    int both = 0, either = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        both += a[i] && b[i];
        either += a[i] || b[i];
    }
    return either ? float(both) / float(either) : 1.0f;
}

TEST(ModelAssets, EveryProductHasASilhouetteOfItsOwn) {
    AssetLibrary assets(kAssets);
    std::map<std::string, std::vector<bool>> silhouettes;
    for (const std::string& name : kProducts) {
        auto model = Load(assets, "products/" + name);
        ASSERT_NE(model, nullptr);
        // Products are held, stacked and shelved about their centre, at hand size.
        const Vec3 size = model->bounds.Size(), mid = model->bounds.Center();
        // With no side over 0.8 m and the centre at most 0.1 m off, a product reaches at most 0.5
        // m from the origin and so fits the silhouette grid.
        EXPECT_LT(std::max({size.x, size.y, size.z}), 0.8f) << name;
        EXPECT_LT(std::fabs(mid.x) + std::fabs(mid.y) + std::fabs(mid.z), 0.1f) << name;
        silhouettes[name] = FrontSilhouette(*model);
    }
    // Starting j after i compares each pair once and leaves out a product against itself, which
    // would overlap fully.
    for (size_t i = 0; i < kProducts.size(); ++i)
        for (size_t j = i + 1; j < kProducts.size(); ++j)
            EXPECT_LT(Overlap(silhouettes[kProducts[i]], silhouettes[kProducts[j]]), 0.75f)
                << kProducts[i] << " and " << kProducts[j] << " look alike from the front";
}

TEST(ModelAssets, FurnitureAndCharactersStandOnTheFloor) {
    AssetLibrary assets(kAssets);
    for (const std::string& name : kStanding) {
        auto model = Load(assets, name);
        ASSERT_NE(model, nullptr);
        EXPECT_NEAR(model->bounds.min.y, 0.0f, 1e-4f) << name;
        EXPECT_GT(model->bounds.max.y, 0.9f) << name;
    }
    auto note = Load(assets, "money/CashNote");
    ASSERT_NE(note, nullptr);
    EXPECT_LT(note->bounds.Size().y, 0.06f) << "notes must be thin to stack";
}

TEST(ModelAssets, CharactersReachForwardToHoldWhatTheyCarry) {
    AssetLibrary assets(kAssets);
    auto model = Load(assets, "characters/Character");
    ASSERT_NE(model, nullptr);
    // Hands in front (+Z) at about carrying height, head on top.
    float handsFront = -1;
    // The start value of -1 stays if no vertex lies in the height band, and then the check below
    // fails.
    for (const auto& prim : model->primitives)
        for (const Vec3& p : prim.positions)
            if (p.y > 0.8f && p.y < 1.3f) handsFront = std::max(handsFront, p.z);
    EXPECT_GT(handsFront, 0.45f);
    EXPECT_GT(model->bounds.max.y, 1.9f);
}

// A file that cannot be opened reads as an empty string, so a generated file with content that is
// absent from the tree shows up as a difference.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(ModelAssets, TheGeneratorRewritesTheSameFiles) {
    // The process id keeps test processes running at the same time out of each other's folders.
    const fs::path out = fs::temp_directory_path() / ("sf-models-" + std::to_string(::getpid()));
    fs::remove_all(out);
    const std::string cmd = "python3 " + (fs::path(SHOPFLOOR_SOURCE_DIR) / "scripts/model-gen/gen_models.py").string() +
                            " --out " + out.string() + " > /dev/null";
    // Stop on a failed generator run, since its output would be incomplete or absent.
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    for (const auto& e : fs::recursive_directory_iterator(out)) {
        if (!e.is_regular_file()) continue;
        // The path below the output folder is kept: products/Candy.gltf there is compared with
        // assets/models/products/Candy.gltf.
        const fs::path inTree = kAssets / "models" / fs::relative(e.path(), out);
        EXPECT_EQ(Bytes(e.path()), Bytes(inTree)) << inTree << " differs from what the generator writes";
    }
    fs::remove_all(out);
}

}  // namespace
}  // namespace sf
