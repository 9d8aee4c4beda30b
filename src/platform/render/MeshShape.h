#pragma once
// The primitive a MeshRenderer draws; written by name in scene files.
#include <array>

#include "platform/ui/NamedEnumCodec.h"

namespace sf {

enum class MeshShape { Box, Cylinder, Sphere };

inline constexpr std::array<EnumName<MeshShape>, 3> kMeshShapeNames{{
    {MeshShape::Box, "Box"},
    {MeshShape::Cylinder, "Cylinder"},
    {MeshShape::Sphere, "Sphere"},
}};

template <>
struct FieldCodec<MeshShape> : NamedEnumCodec<MeshShape, kMeshShapeNames> {};

}  // namespace sf
