#pragma once

class NamesHolder;
namespace engine {
class GameObject;
}

namespace scene {

// The unit control panel at the bottom of the battle screen, under the battle's panel holder, built
// hidden. Fills battleScreenUnitContolPanel and its script.
engine::GameObject* BuildUnitControlPanel(NamesHolder* names);

}  // namespace scene
