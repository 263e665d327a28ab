#include "SceneLayout.h"

#include "CloudTemplates.h"

namespace scene {

void RegisterTemplates() { RegisterCloudTemplates(); }

}  // namespace scene
