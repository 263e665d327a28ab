#pragma once
#include <string>

#include "engine/io/Image.h"

namespace scene {

// Draws level N's land as a battle would lay it out, from the land atlas, with small markers for
// bases, field resources, bug spawn points and spiders; no clouds, no units.
engine::Image DrawLevelPicture(int level, int pixelsPerCell = 8);

// quorvex --headless --level N --screenshot FILE: writes the picture as PNG. 0 on success.
int RunLevelViewer(int level, const std::string& pngPath);

}  // namespace scene
