#pragma once

class NamesHolder;
namespace engine {
class GameObject;
}

namespace scene {

// The row, group and button templates of the upgrade and mutation panels, and the level square.
void RegisterUpgradeTemplates();
// The base upgrade, unit upgrade and mutation panels under the battle's panel holder, hidden.
void BuildUpgradePanels(NamesHolder* names, engine::GameObject* panelsHolder);

}  // namespace scene
