#pragma once

class NamesHolder;

namespace scene {

// The campaign map screen: the sea, the five land layers with their atlas, the 22 level
// placeholders and the button holder, the drag area, the duck, the title and the way back.
void BuildGlobalMapScreen(NamesHolder* names);
// The level button template ("Prefabs/Menu/GlobalMap/LevelButtonPrefab").
void RegisterGlobalMapTemplates();

}  // namespace scene
