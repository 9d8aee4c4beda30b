#pragma once
// A model read from a file, kept on the CPU for any renderer to draw: a list
// of primitives, each a triangle list with its own colour. Positions are in
// the model's own frame (node transforms applied), in metres, already in the
// engine's left-handed +Y-up +Z-forward frame; the model faces +Z. For every
// triangle (a, b, c), Cross(b - a, c - a) points to its outside.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vec3.h"

namespace sf {

struct ModelBounds {
    Vec3 min;
    Vec3 max;

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
};

struct ModelPrimitive {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;     // one per position, unit length
    std::vector<Color> colors;     // one per position, or empty: baseColor throughout
    Color baseColor = Color::White();
    std::vector<uint32_t> indices; // three per triangle, into positions

    size_t TriangleCount() const { return indices.size() / 3; }
    bool HasVertexColors() const { return !colors.empty(); }
    // The colour of vertex i before the renderer's tint.
    Color VertexColor(size_t i) const { return colors.empty() ? baseColor : colors[i]; }
};

struct ModelAsset {
    std::string assetPath;  // "models/products/Candy.gltf"
    std::vector<ModelPrimitive> primitives;
    ModelBounds bounds;     // of every position of every primitive

    size_t TriangleCount() const {
        size_t n = 0;
        for (const auto& p : primitives) n += p.TriangleCount();
        return n;
    }
};

}  // namespace sf
