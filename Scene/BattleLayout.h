#pragma once

class NamesHolder;
namespace engine {
class GameObject;
}

namespace scene {

// The battle side of the scene: the map's scale and shift holders, the land with its tap area and the
// battle input, the clouds, the item holders and the battle's managers. Fills the NamesHolder battle
// references. The screen starts hidden; level creation fills it.
engine::GameObject* BuildBattleScreen(NamesHolder* names, engine::GameObject* cameraObject);

// Until the top panel steps the battle clock, this steps it while the screen is shown.

// A scene with only the camera and the battle screen, for opening a level directly.
void BuildBattleScene();

}  // namespace scene
