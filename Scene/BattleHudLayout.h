#pragma once

class NamesHolder;
namespace engine {
class GameObject;
}

namespace scene {

// The battle HUD in the panels holder: the top panel with its counters, pickups, waves, speed
// buttons and buttons; the message strip; the pause and quit-to-menu panels (switched off); and the
// desktop controls on the battle screen. Fills the NamesHolder references.
void BuildBattleHud(NamesHolder* names, engine::GameObject* battleScreen);

}  // namespace scene
