#pragma once
// One triangle mesh in GL buffers, drawn once per instance in a single
// call: every instance has its own placement matrix and tint. Vertices
// carry a position, a normal and a colour (white for the primitive shapes;
// a model's own colours otherwise).
#include <epoxy/gl.h>

#include <vector>

#include "app/desktop/gl/GlMatrix.h"
#include "platform/math/Color.h"
#include "platform/render/MeshShape.h"

namespace sf::gl {

struct MeshVertex {
    Vec3 position, normal;
    Color color = Color::White();
};

struct MeshInstance {
    Mat4 model;
    Color tint = Color::White();
};

class InstancedMesh {
public:
    explicit InstancedMesh(const std::vector<MeshVertex>& triangles);
    ~InstancedMesh();
    InstancedMesh(const InstancedMesh&) = delete;
    InstancedMesh& operator=(const InstancedMesh&) = delete;

    // With the program in use and its uniforms set.
    void Draw(const std::vector<MeshInstance>& instances);

    // Attribute slots the shaders name.
    static constexpr GLuint kPosition = 0, kNormal = 1, kColor = 2, kModel = 3, kTint = 7;

private:
    GLuint vao_ = 0, vertices_ = 0, instances_ = 0;
    GLsizei count_ = 0;
    size_t capacity_ = 0;
};

// The primitives of MeshRenderer (ShapeMesh.h) as flat-shaded triangles.
std::vector<MeshVertex> ShapeTriangles(MeshShape shape);

}  // namespace sf::gl
