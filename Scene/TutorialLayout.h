#pragma once

namespace scene {

// The teaching panels' templates: the seven battle tutorial panels ("Prefabs/Tutorial/Tutorial01" to
// "07"), the three campaign-map panels and the two battle hints.
void RegisterTutorialTemplates();

}  // namespace scene
