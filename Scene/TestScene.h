#pragma once

namespace scene {

// A screen that exercises the platform: the land and cloud meshes, sprites, a line strip,
// particles, labels in three scripts, pointer dragging and wheel zoom. Works without the art
// assets: missing atlases are replaced by generated placeholders.
void BuildTestScene();

}  // namespace scene
