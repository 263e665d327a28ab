#include "SceneLayout.h"

#include "BattleTemplates.h"
#include "CloudTemplates.h"
#include "EffectTemplates.h"
#include "FieldResourceTemplates.h"
#include "HudTemplates.h"
#include "Menu/LanguageScreen/TranslationData.h"
#include "PowersLayout.h"
#include "UpgradePanelsLayout.h"

namespace scene {

void RegisterTemplates() {
    // Texts first: the battle core asks for translations from its first message on.
    TranslationData::Initiate();
    RegisterCloudTemplates();
    RegisterEffectTemplates();
    RegisterFieldResourceTemplates();
    RegisterBattleTemplates();
    RegisterHudTemplates();
    RegisterUpgradeTemplates();
    RegisterPowerTemplates();
}

}  // namespace scene
