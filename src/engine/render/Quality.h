// How much work the renderer spends on a frame.
#pragma once

namespace Quality {

// 0 smooths the edges of meshes where there is a graphics chip; 1 does not.
int Level();
void SetLevel(int level);

}  // namespace Quality
