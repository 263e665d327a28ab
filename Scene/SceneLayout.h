#pragma once

namespace scene {

// Builds the scene's objects and registers every template path the game asks for.
void RegisterTemplates();

}  // namespace scene
