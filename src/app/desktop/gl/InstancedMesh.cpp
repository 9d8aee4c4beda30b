#include "app/desktop/gl/InstancedMesh.h"

#include <cstddef>

#include "app/desktop/ShapeMesh.h"

namespace sf::gl {

std::vector<MeshVertex> ShapeTriangles(MeshShape shape) {
    std::vector<MeshVertex> out;
    for (const Polygon3& face : UnitShapeFaces(shape)) {
        if (face.size() < 3) continue;
        Vec3 n = PolygonNormal(face);
        Vec3 centre;
        for (const Vec3& p : face) centre += p;
        // Convex and centred on the origin: outward is away from it.
        if (Vec3::Dot(n, centre) < 0) n = -n;
        for (size_t i = 1; i + 1 < face.size(); ++i)
            for (const Vec3& p : {face[0], face[i], face[i + 1]}) out.push_back({p, n, Color::White()});
    }
    return out;
}

InstancedMesh::InstancedMesh(const std::vector<MeshVertex>& triangles) : count_(static_cast<GLsizei>(triangles.size())) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &instances_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size() * sizeof(MeshVertex)), triangles.data(),
                 GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(kNormal);
    glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(kColor);
    glVertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, color)));

    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    const auto istride = static_cast<GLsizei>(sizeof(MeshInstance));
    for (GLuint col = 0; col < 4; ++col) {
        glEnableVertexAttribArray(kModel + col);
        glVertexAttribPointer(kModel + col, 4, GL_FLOAT, GL_FALSE, istride,
                              reinterpret_cast<const void*>(offsetof(MeshInstance, model) + col * 4 * sizeof(float)));
        glVertexAttribDivisor(kModel + col, 1);
    }
    glEnableVertexAttribArray(kTint);
    glVertexAttribPointer(kTint, 4, GL_FLOAT, GL_FALSE, istride, reinterpret_cast<const void*>(offsetof(MeshInstance, tint)));
    glVertexAttribDivisor(kTint, 1);
    glBindVertexArray(0);
}

InstancedMesh::~InstancedMesh() {
    glDeleteBuffers(1, &instances_);
    glDeleteBuffers(1, &vertices_);
    glDeleteVertexArrays(1, &vao_);
}

void InstancedMesh::Draw(const std::vector<MeshInstance>& instances) {
    if (instances.empty() || count_ == 0) return;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    const size_t bytes = instances.size() * sizeof(MeshInstance);
    // Grown, never shrunk: the count changes every frame by a few.
    if (bytes > capacity_) {
        capacity_ = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());
    glDrawArraysInstanced(GL_TRIANGLES, 0, count_, static_cast<GLsizei>(instances.size()));
    glBindVertexArray(0);
}

}  // namespace sf::gl
