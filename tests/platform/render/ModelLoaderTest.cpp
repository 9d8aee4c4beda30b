// glTF files into ModelAssets: a good file arrives in the engine's frame with
// its transform, colours and outward winding; every bad file is one clear
// error and no crash; the asset library reads each path once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/ModelLoader.h"

namespace sf {
namespace {

using ::testing::HasSubstr;

std::string FixturesRoot() {
    return std::string(SHOPFLOOR_SOURCE_DIR) + "/tests/fixtures";
}

TEST(ModelLoader, ReadsASideBufferWithNodeTransformsIntoTheEngineFrame) {
    AssetLibrary assets(FixturesRoot());
    std::string error;
    auto model = LoadModel(assets, "models/Quad.gltf", &error);
    ASSERT_NE(model, nullptr) << error;
    EXPECT_EQ(model->assetPath, "models/Quad.gltf");
    ASSERT_EQ(model->primitives.size(), 1u);
    const ModelPrimitive& quad = model->primitives[0];
    EXPECT_EQ(quad.TriangleCount(), 2u);
    // Scaled by 2 and moved by (1, 2, 3), then X mirrored: glTF is right-handed.
    EXPECT_TRUE(Vec3::Approx(model->bounds.min, {-3, 2, 3})) << model->bounds.min.x;
    EXPECT_TRUE(Vec3::Approx(model->bounds.max, {-1, 4, 3})) << model->bounds.max.x;
    // Vertex colour times the material's factor.
    ASSERT_TRUE(quad.HasVertexColors());
    EXPECT_EQ(quad.VertexColor(0), (Color{0, 1, 0, 1}));
    EXPECT_EQ(quad.baseColor, (Color{0.5f, 1, 1, 1}));
    for (size_t t = 0; t < quad.indices.size(); t += 3) {
        const Vec3 a = quad.positions[quad.indices[t]], b = quad.positions[quad.indices[t + 1]],
                   c = quad.positions[quad.indices[t + 2]];
        EXPECT_TRUE(Vec3::Approx(quad.normals[quad.indices[t]], Vec3::Forward()));
        EXPECT_GT(Vec3::Dot(Vec3::Cross(b - a, c - a), quad.normals[quad.indices[t]]), 0)
            << "triangle " << t / 3 << " winds inwards";
    }
}

TEST(ModelLoader, BadFilesAreOneClearErrorEach) {
    struct Case {
        const char* path;
        const char* says;
    };
    for (const Case& c :
         {Case{"models/Nope.gltf", "no file \"models/Nope.gltf\""},
          Case{"../models/Quad.gltf", "is not a path inside the assets folder"},
          Case{"models/Damaged.gltf", "Damaged.gltf: "},
          Case{"models/PointsOnly.gltf", "holds no triangles"},
          Case{"models/PastTheBuffer.gltf", "PastTheBuffer.gltf: "}, Case{"models", "no file"}}) {
        AssetLibrary assets(FixturesRoot());
        std::string error;
        EXPECT_EQ(LoadModel(assets, c.path, &error), nullptr) << c.path;
        EXPECT_THAT(error, HasSubstr(c.says)) << c.path;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
    }
}

TEST(ModelLoader, TheLibraryReadsEachPathOnceFailuresIncluded) {
    AssetLibrary assets(FixturesRoot());
    auto first = LoadModel(assets, "models/Crate.gltf");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(LoadModel(assets, "models/Crate.gltf"), first);
    std::string error1, error2;
    EXPECT_EQ(LoadModel(assets, "models/Damaged.gltf", &error1), nullptr);
    EXPECT_EQ(LoadModel(assets, "models/Damaged.gltf", &error2), nullptr);
    EXPECT_EQ(error1, error2);
    EXPECT_FALSE(error1.empty());
    // A new root forgets what the old one held.
    assets.SetRoot(FixturesRoot() + "/models");
    EXPECT_EQ(LoadModel(assets, "models/Crate.gltf"), nullptr);
    EXPECT_NE(LoadModel(assets, "Crate.gltf"), nullptr);
}

TEST(ModelLoader, ModelPathsUnderAFolderAreItsModelFilesSorted) {
    const AssetLibrary assets(FixturesRoot());
    // Broken or not: every .gltf and .glb, and no side buffer.
    EXPECT_EQ(ModelPathsUnder(assets, "models"),
              (std::vector<std::string>{"models/Crate.gltf", "models/Damaged.gltf",
                                        "models/PastTheBuffer.gltf", "models/PointsOnly.gltf",
                                        "models/Quad.gltf"}));
    EXPECT_TRUE(ModelPathsUnder(assets, "no-such-folder").empty());
    EXPECT_TRUE(ModelPathsUnder(assets, "models/Crate.gltf").empty());  // a file, not a folder
    // The shipped models sit in folders of their own.
    const std::vector<std::string> shipped =
        ModelPathsUnder(AssetLibrary(std::string(SHOPFLOOR_SOURCE_DIR) + "/assets"), "models");
    EXPECT_THAT(shipped, ::testing::Contains("models/characters/Character.gltf"));
}

}  // namespace
}  // namespace sf
