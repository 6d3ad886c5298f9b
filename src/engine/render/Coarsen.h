// Makes a cheaper mesh that passes for the full one when it is small in the picture.
#pragma once

#include "engine/render/Mesh.h"

namespace brakkovar {

// Draws the vertices in each cell of a grid together, and drops the triangles that this leaves without area.
// The others keep their part, colours, normals and joints.
MeshData Coarsen(const MeshData& mesh, float cellSize);

}  // namespace brakkovar
