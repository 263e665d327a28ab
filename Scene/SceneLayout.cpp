/*
 * Runs the start-up registration in one fixed sequence, translations first and then one call per
 * group of templates; it keeps no state and returns nothing, so a group left out of the list goes
 * unnoticed here.
 */
#include "SceneLayout.h"

#include "BattleTemplates.h"
#include "BuildingPanelLayout.h"
#include "CloudTemplates.h"
#include "ContainerTemplates.h"
#include "EffectTemplates.h"
#include "FieldResourceTemplates.h"
#include "GlobalMapLayout.h"
#include "HudTemplates.h"
#include "Menu/LanguageScreen/TranslationData.h"
#include "PowersLayout.h"
#include "TurretTemplates.h"
#include "TutorialLayout.h"
#include "UpgradePanelsLayout.h"

namespace scene {

void RegisterTemplates() {
    // Texts first: the battle core asks for translations from its first message on.
    TranslationData::Initiate();
    // The calls pass nothing to one another, so a new group joins by adding its include and its
    // call.
    RegisterCloudTemplates();
    RegisterEffectTemplates();
    RegisterFieldResourceTemplates();
    RegisterBattleTemplates();
    RegisterHudTemplates();
    RegisterContainerTemplates();
    RegisterTurretTemplates();
    RegisterBuildingPanelTemplates();
    RegisterUpgradeTemplates();
    RegisterPowerTemplates();
    RegisterGlobalMapTemplates();
    RegisterTutorialTemplates();
}

}  // namespace scene
