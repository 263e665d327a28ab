#pragma once

class NamesHolder;

namespace scene {

// The level settings screen (title, battle type, the side for each battle type, the difficulty,
// play and back) and the continue-or-new screen.
void BuildLevelSettingsAndContinueScreens(NamesHolder* names);

}  // namespace scene
