#pragma once

class NamesHolder;

namespace scene {

// The slot buttons, the selection buttons and the send-units signs, as templates.
void RegisterBuildingPanelTemplates();

// The building panel at the bottom of the battle screen, the unit-or-artifact selection panel, the
// unit-or-artifact info panel and the building info panel, under the battle's panel holder. Fills
// their NamesHolder references; nothing is built without the holder.
void BuildBuildingPanels(NamesHolder* names);

}  // namespace scene
