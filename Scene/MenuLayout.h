#pragma once

namespace scene {

// The menu side of the scene: camera, black transition, scene services, the main menu, the
// credits screen, the quit-game and rate panels, and plain holders (a title and a back button)
// for the screens whose own layouts are not built yet. Fills the NamesHolder references.
// The menu manager is created last, so it starts the program on the first frame.
void BuildMenuScene();

// Distance between the centres of two buttons in a column, in world units.
constexpr float kMenuButtonSpacing = 2.7f;

}  // namespace scene
