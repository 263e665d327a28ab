#pragma once
#include <optional>

#include "engine/io/Image.h"

namespace scene {

// The three explosions and the lightning bolt, under their catalogue paths.
void RegisterEffectTemplates();

// Off screen: the big, medium and small explosion in three faction colours and a bolt, each caught
// part way through, on a dark field. Registers the templates if needed.
std::optional<engine::Image> DrawEffectsPicture(int width = 960, int height = 540);

}  // namespace scene
