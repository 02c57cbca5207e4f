#pragma once
// Gives the meshes of one paintable object uvs that share one texture without overlapping, so a
// stamp on the lid never shows up on a wall. Each mesh is cut into up to six charts by the
// direction its triangles face (+x, -x, +y, ...); each chart is laid flat along that direction,
// and all charts are packed onto the texture at one common scale, so a sticker has the same
// size in texels wherever it lands. Normals, colours and positions are kept: the meshes look
// as before.
#include "engine/render/Mesh.h"

#include <memory>
#include <vector>

namespace engine {

// `texels` is the texture's side; charts keep `padding` texels apart so filtering does not
// bleed one into the other. The result has one mesh per input, in the same order.
std::vector<std::shared_ptr<Mesh>> UnwrapForPainting(const std::vector<const Mesh*>& meshes, int texels,
                                                     int padding = 2);

}  // namespace engine
