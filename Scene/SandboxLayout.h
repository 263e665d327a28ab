#pragma once

class NamesHolder;

namespace scene {

// The sandbox editor's three pages and its no-enemies warning, switched off, on the menu side.
// Fills SandboxMapEditor1Screen, SandboxMapEditor2Screen, SandboxMapEditor3Screen and
// SandboxMapEditorNoEnemiesWarningPanel.
void BuildSandboxEditorScreens(NamesHolder* names);

// The sandbox row of a level-99 battle with its resources, units and change-sides panels, hanging
// from the battle's panel holder, and the cancel button if the scene has none yet. Fills
// SandboxBattlePanel (and cancelPowerOrSandboxBonusButton).
void BuildSandboxBattlePanel(NamesHolder* names);

}  // namespace scene
