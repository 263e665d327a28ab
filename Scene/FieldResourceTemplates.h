#pragma once

namespace scene {

// The plant template and one pickable template per kind ("Prefabs/PickableResources/<KIND>").
void RegisterFieldResourceTemplates();

}  // namespace scene
