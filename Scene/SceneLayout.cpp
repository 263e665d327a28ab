#include "SceneLayout.h"

#include "EffectTemplates.h"

namespace scene {

void RegisterTemplates() { RegisterEffectTemplates(); }

}  // namespace scene
