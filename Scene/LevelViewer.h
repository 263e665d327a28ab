#pragma once
#include <optional>
#include <string>

#include "engine/io/Image.h"

namespace scene {

// Draws level N's land mesh as a battle lays it out, from the land atlas, with small markers for
// bases, field resources, bug spawn points and spiders; no clouds, no units. Off screen, square,
// the whole field in view.
std::optional<engine::Image> DrawLevelPicture(int level, int sizeInPixels = 896);

// quorvex --headless --level N --screenshot FILE: writes the picture as PNG. 0 on success.
int RunLevelViewer(int level, const std::string& pngPath);

}  // namespace scene
