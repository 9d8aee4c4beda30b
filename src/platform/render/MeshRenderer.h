#pragma once
// A primitive shape centred on its object: `size` is its extent along the
// object's local axes before the object's scale (a cylinder's and a
// sphere's diameters are size.x and size.z, its height size.y).
#include "platform/math/Vec3.h"
#include "platform/render/MeshShape.h"
#include "platform/render/Renderer.h"

namespace sf {

class MeshRenderer : public Renderer {
public:
    MeshShape shape = MeshShape::Box;
    Vec3 size = Vec3::One();

    static void Describe(TypeBuilder<MeshRenderer>& t) {
        t.Name("MeshRenderer");
        DescribeRenderer(t);
        t.Field("shape", &MeshRenderer::shape).Field("size", &MeshRenderer::size);
    }
};

}  // namespace sf
