#include "SceneLayout.h"

namespace scene {

void RegisterTemplates() {}

}  // namespace scene
