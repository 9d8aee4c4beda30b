// The GL renderer culls back faces: every shipped model must wind its
// triangles so that Cross(b - a, c - a) agrees with its corners' normals,
// or the culled pass loses the faces wound the other way.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/render/ModelLoader.h"

namespace sf::app::test {
namespace {

namespace fs = std::filesystem;

// Triangles of `model` whose winding faces away from their own normals.
size_t InsideOutTriangles(const ModelAsset& model) {
    size_t n = 0;
    for (const ModelPrimitive& p : model.primitives)
        for (size_t t = 0; t + 2 < p.indices.size(); t += 3) {
            const uint32_t a = p.indices[t], b = p.indices[t + 1], c = p.indices[t + 2];
            const Vec3 face = Vec3::Cross(p.positions[b] - p.positions[a],
                                          p.positions[c] - p.positions[a]);
            if (face.Length() < 1e-9f) continue;  // degenerate: never drawn
            const Vec3 normals = p.normals[a] + p.normals[b] + p.normals[c];
            if (Vec3::Dot(face, normals) <= 0) ++n;
        }
    return n;
}

TEST(ModelWinding, EveryShippedModelWindsItsTrianglesOutward) {
    const fs::path root = fs::path(SHOPFLOOR_SOURCE_DIR) / "assets/models";
    size_t models = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".gltf") continue;
        std::string error;
        const auto model = ReadModelFile(entry.path(), &error);
        ASSERT_NE(model, nullptr) << entry.path() << ": " << error;
        ++models;
        EXPECT_EQ(InsideOutTriangles(*model), 0u)
            << entry.path() << " of " << model->TriangleCount() << " triangles";
    }
    EXPECT_GT(models, 0u);
}

}  // namespace
}  // namespace sf::app::test
