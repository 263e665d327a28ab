#pragma once

class NamesHolder;
namespace engine {
class GameObject;
}

namespace scene {

// The end of a battle under the battle's panel holder, hidden: the level-completed panel, the artifact
// and mutation reward panels that follow it, and the game-over panel. Fills the NamesHolder references.
void BuildEndOfBattlePanels(NamesHolder* names, engine::GameObject* panelsHolder);

}  // namespace scene
