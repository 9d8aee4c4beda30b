#pragma once
// One triangle mesh in GL buffers, drawn once per instance in a single
// call: every instance has its own placement matrix and tint. Vertices
// carry a position, a normal and a colour (white for the primitive shapes;
// a model's own colours otherwise). Corners the triangles share are stored
// once and drawn by index, so each is transformed once per instance.
//
// The shadow pass may draw a coarser copy of the triangles (CasterMesh.h).
// Each pass (the shadow map, the lit world) draws from its own instance
// buffer, given fresh storage whenever it is filled: filling one never
// waits for a draw of the other that the driver still has queued.
#include <epoxy/gl.h>

#include <array>
#include <vector>

#include "app/desktop/gl/GlMatrix.h"
#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/render/MeshShape.h"

namespace sf::gl {

struct MeshVertex {
    Vec3 position, normal;
    Color color = Color::White();
};

struct MeshInstance {
    Mat4 model;
    Color tint = Color::White();
    // The striped material: x 1 draws bands across the mesh's local z axis
    // (0: plain), y their texture offset (scrolling belts, road markings).
    Vec2 stripes;
};

// An axis-aligned box: centre and half extents.
struct Bounds {
    Vec3 centre, half;
    // The box around this one carried by `model` (rotated, scaled, moved).
    Bounds Placed(const Mat4& model) const;
};

// Triangles as corners and indices, equal corners stored once.
struct IndexedTriangles {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
};
IndexedTriangles ShareCorners(const std::vector<MeshVertex>& triangles);

enum class MeshPass { Shadow, Lit };

class InstancedMesh {
  public:
    // `casters`: what the shadow pass draws (empty: `triangles`).
    explicit InstancedMesh(const std::vector<MeshVertex>& triangles,
                           const std::vector<MeshVertex>& casters = {});
    ~InstancedMesh();
    InstancedMesh(const InstancedMesh&) = delete;
    InstancedMesh& operator=(const InstancedMesh&) = delete;

    // The mesh's own box, before any placement.
    const Bounds& bounds() const { return bounds_; }

    // With the program in use and its uniforms set.
    void Draw(MeshPass pass, const std::vector<MeshInstance>& instances);

    // Attribute slots the shaders name.
    static constexpr GLuint kPosition = 0, kNormal = 1, kColor = 2, kModel = 3, kTint = 7,
                            kStripes = 8;

    // Triangles each pass draws per instance.
    GLsizei triangleCount(MeshPass pass) const { return PassOf(pass).geometry.indexCount / 3; }

  private:
    struct Geometry {
        GLuint vertices = 0, indices = 0;
        GLsizei indexCount = 0;
    };
    struct PassBuffers {
        GLuint vao = 0, instances = 0;
        Geometry geometry;
    };
    static Geometry Upload(const std::vector<MeshVertex>& triangles);
    void MakePass(PassBuffers& p, const Geometry& geometry);
    const PassBuffers& PassOf(MeshPass pass) const {
        return passes_[pass == MeshPass::Shadow ? 0 : 1];
    }

    std::array<PassBuffers, 2> passes_;
    bool ownCasters_ = false;  // the shadow pass has its own geometry
    Bounds bounds_;
};

// The primitives of MeshRenderer (ShapeMesh.h) as flat-shaded triangles.
std::vector<MeshVertex> ShapeTriangles(MeshShape shape);

}  // namespace sf::gl
