#pragma once

class NamesHolder;
namespace engine {
class GameObject;
}

namespace scene {

// The powers' field effects: the freeze, fire and regrowth circles and the regrowth sparkle.
void RegisterPowerTemplates();
// The two power buttons, the power choice panel and the cancel button under the battle's panel holder.
void BuildPowersPanels(NamesHolder* names, engine::GameObject* panelsHolder);

}  // namespace scene
