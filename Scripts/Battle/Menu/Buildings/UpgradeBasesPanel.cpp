/*
 * Runs the panel that sells upgrades for one base while the game is paused. OpenForThisBase shows
 * the scene's panel and calls ShowPanel, which stops time, picks the resource and rebuilds one row
 * per upgrade kind. RefreshScreen rereads the stock and the base level and redraws the rows; a row
 * calls it again after a click. Closing hides this panel and the unit upgrade panel and restores
 * the battle's speed.
 */
#include "Battle/Menu/Buildings/UpgradeBasesPanel.h"

#include "Battle/Items/Buildings/Base/BaseScript.h"
#include "Battle/Menu/Buildings/UpgradeBaseGroup.h"
#include "Data/BaseStaticData.h"
#include "Data/BattleData.h"
#include "Data/PrefabsAndTextures.h"
#include "Data/UnitStaticData.h"
#include "NamesHolder.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"

using namespace panel_texts;

UpgradeBasesPanel* UpgradeBasesPanel::OnScene() {
    engine::GameObject* g = NamesHolder::Get(&NamesHolder::battleScreenUpgradeBasesPanel);
    return g ? g->GetComponent<UpgradeBasesPanel>() : nullptr;
}

void UpgradeBasesPanel::OpenForThisBase(BaseScript* base) {
    engine::GameObject* g = NamesHolder::Get(&NamesHolder::battleScreenUpgradeBasesPanel);
    if (!g || !base) return;
    g->SetActive(true);
    if (auto* panel = g->GetComponent<UpgradeBasesPanel>()) panel->ShowPanel(base);
}

void UpgradeBasesPanel::RedrawPanel() {
    tints.Apply(BattleData::humanPlayerFaction);
}

void UpgradeBasesPanel::ShowPanel(BaseScript* base) {
    // Only the engine's time scale is changed. BattleData::timeScale keeps the battle's speed,
    // which is what closing the panel puts back.
    engine::Time::SetTimeScale(0);
    targetBaseScript = base;
    resourceTypeForUpgrade =
        UnitStaticData::GetResourceTypeRequiredToUpgradeUnitsOfThisFaction(BattleData::humanPlayerFaction);
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    resourceSprite = catalogue ? catalogue->GetResourceIcon(resourceTypeForUpgrade) : nullptr;
    if (auto* s = totalResourceSpriteRenderer.get()) s->sprite = resourceSprite;
    // The row has a value for level 0 as well, so six values mean a top level of 5.
    maxBaseLevel = BaseStaticData::BaseUpgradeCharacteristics[0].Length() - 1;
    if (base && base->baseData) {
        // A number of 0 or less is left out of the title; 3 adds " 3" after the translated word.
        const int n = base->baseData->buildingNumberThatShowsTheOrderInWhichItWasDiscoveredByPlayer;
        Set(baseTitle, Upper(T("BASE")) + (n > 0 ? " " + std::to_string(n) : ""));
    }
    // The old rows go first, so that opening the panel for another base does not stack a second
    // set over them.
    DestroyOldBaseUpgradeGroups();
    CreateNewBaseUpgradeGroups();
    RefreshScreen();
}

void UpgradeBasesPanel::RefreshScreen() {
    currentResourceAmount =
        BattleData::GetResourceValue(resourceTypeForUpgrade, BattleData::humanPlayerFaction);
    Set(totalResourceTextMesh, std::to_string(currentResourceAmount));
    if (const BaseScript* base = targetBaseScript.get(); base && base->baseData)
        currentBaseLevel = base->baseData->itemLevel;
    RefreshBaseUpdateGroups();
}

void UpgradeBasesPanel::DestroyOldBaseUpgradeGroups() {
    for (const auto& g : groups)
        if (UpgradeBaseGroup* group = g.get()) engine::Destroy(group->gameObject());
    groups.clear();
}

void UpgradeBasesPanel::CreateNewBaseUpgradeGroups() {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    const engine::Template* prefab =
        catalogue ? catalogue->GetThisPrefab(PrefabsAndTextures::Paths::upgradeBaseGroupPrefab) : nullptr;
    engine::GameObject* holder = upgradeBaseGroupsHolder.get();
    if (!prefab || !holder) return;
    for (int i = 0; i < BaseStaticData::numberOfBaseUpgradeTypes; ++i) {
        engine::GameObject* g = engine::Templates::Instantiate(prefab, holder);
        UpgradeBaseGroup* group = g ? g->GetComponent<UpgradeBaseGroup>() : nullptr;
        // A row that cannot be made is skipped and not added to groups. The position depends on i,
        // so its place stays empty and the other rows do not move up.
        if (!group) {
            engine::Log::Write("ERROR! base upgrade group template without its behaviour");
            if (g) engine::Destroy(g);
            continue;
        }
        // Rows go down in steps of 3: y is 3 for the first, 0 for the second and -3 for the third.
        g->transform().SetLocalPosition({0, 3.f - 3.f * static_cast<float>(i), -1});
        group->CreateUpgradeGroup(static_cast<BaseUpgradeType>(i), targetBaseScript.get(), this);
        groups.emplace_back(group);
    }
}

void UpgradeBasesPanel::RefreshBaseUpdateGroups() {
    for (const auto& g : groups)
        if (UpgradeBaseGroup* group = g.get()) group->RefreshGroup();
}

void UpgradeBasesPanel::ClickBackButton() {
    HideBothUpgradePanelsAndResumeTheBattle();
}

void UpgradeBasesPanel::HideBothUpgradePanelsAndResumeTheBattle() {
    for (auto field :
         {&NamesHolder::battleScreenUpgradeBasesPanel, &NamesHolder::battleScreenUpgradeUnitsPanel})
        if (engine::GameObject* g = NamesHolder::Get(field)) g->SetActive(false);
    engine::Time::SetTimeScale(BattleData::timeScale);
}
