#pragma once

class NamesHolder;

namespace scene {

// The preferences panel (volumes, orientation, language) and the language panel, both switched off,
// with the menu manager's links to the preferences' back and refresh. Fills the NamesHolder references.
void BuildPreferencesAndLanguagePanels(NamesHolder* names);

}  // namespace scene
