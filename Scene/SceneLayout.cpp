#include "SceneLayout.h"

#include "CloudTemplates.h"
#include "EffectTemplates.h"

namespace scene {

void RegisterTemplates() {
    RegisterCloudTemplates();
    RegisterEffectTemplates();
}

}  // namespace scene
