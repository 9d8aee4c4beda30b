#pragma once
// A coarse copy of a mesh for the shadow pass, made once when the mesh is
// loaded. The shadow map's texels are a few centimetres, so a model's
// hundreds of small triangles add nothing to its shadow but the cost of
// transforming them (on a software rasterizer, on the main thread).
//
// Corners are merged on a grid fitted to the mesh's own box (a cell per
// `cellsPerAxis`th of each extent, so a flat mesh keeps its flatness): each
// cell's corners become the one furthest from the mesh's middle, and
// triangles left with two corners in one cell are dropped. A box's eight corners stay where they
// are; a thin board keeps its faces; only what is thin across two axes (a stick) fades.
#include <vector>

#include "app/desktop/gl/InstancedMesh.h"

namespace sf::gl {

// The triangles (three corners each, normals and colours dropped) of the
// coarse copy; empty when merging would save too little to be worth it.
std::vector<MeshVertex> CasterTriangles(const std::vector<MeshVertex>& triangles, int cellsPerAxis);

// Cells a side for models' shadow stand-ins.
inline constexpr int kCasterCells = 6;

}  // namespace sf::gl
