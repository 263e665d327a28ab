/*
 * Runs the paused unit upgrade screen. Showing the panel triggers OnEnable, which stops time,
 * throws away the old purpose groups, builds one for each purpose and then fills in the values.
 * RefreshScreen updates the resource total and passes the refresh down through groups to rows;
 * rows call it after a click, so all of them follow a purchase. Leaving is handed to
 * UpgradeBasesPanel, which closes both upgrade panels and resumes the battle.
 */
#include "Battle/Menu/Units/UpgradeUnitsPanel.h"

#include "Battle/Menu/Buildings/UpgradeBasesPanel.h"
#include "Battle/Menu/Units/UpgradeUnitPurposeGroup.h"
#include "Data/BattleData.h"
#include "Data/ColorStaticData.h"
#include "Data/PrefabsAndTextures.h"
#include "Data/UnitStaticData.h"
#include "NamesHolder.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"

using namespace panel_texts;

UpgradeUnitsPanel* UpgradeUnitsPanel::OnScene() {
    engine::GameObject* g = NamesHolder::Get(&NamesHolder::battleScreenUpgradeUnitsPanel);
    return g ? g->GetComponent<UpgradeUnitsPanel>() : nullptr;
}

void UpgradeUnitsPanel::Open() {
    if (engine::GameObject* g = NamesHolder::Get(&NamesHolder::battleScreenUpgradeUnitsPanel))
        g->SetActive(true);
}

void UpgradeUnitsPanel::RedrawPanel() {
    tints.Apply(BattleData::humanPlayerFaction);
}

void UpgradeUnitsPanel::OnEnable() {
    BattlePanel::OnEnable();
    // Time stays stopped while the panel is open; ClickBackButton is the way here to start it
    // again.
    engine::Time::SetTimeScale(0);
    if (engine::SpriteRenderer* b = backgroundSprite.get()) {
        const engine::Color c = ColorStaticData::GetBuildingUIBackgroundColor(BattleData::humanPlayerFaction);
        // The colour is darkened to 85 %, while alpha moves towards opaque: 0.6 becomes 1 - 0.4 *
        // 0.85 = 0.66.
        b->color = {c.r * 0.85f, c.g * 0.85f, c.b * 0.85f, 1 + (c.a - 1) * 0.85f};
    }
    // The old groups have to go first, or each showing would add another set on top of them.
    ClearPurposeGroups();
    CreateNewPurposeGroups();
    RefreshScreen();
}

void UpgradeUnitsPanel::ClearPurposeGroups() {
    for (const auto& g : groups)
        if (UpgradeUnitPurposeGroup* group = g.get()) engine::Destroy(group->gameObject());
    groups.clear();
}

void UpgradeUnitsPanel::CreateNewPurposeGroups() {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    const engine::Template* prefab =
        catalogue ? catalogue->GetThisPrefab(PrefabsAndTextures::Paths::upgradeUnitPurposeGroupPrefab)
                  : nullptr;
    engine::GameObject* holder = purposeGroupsHolder.get();
    if (!prefab || !holder) return;
    // The top edge of the next group, moving down as groups are placed.
    float y = -5.5f;
    for (int p = 0; p < EnumCount<UnitPurpose>; ++p) {
        engine::GameObject* g = engine::Templates::Instantiate(prefab, holder);
        UpgradeUnitPurposeGroup* group = g ? g->GetComponent<UpgradeUnitPurposeGroup>() : nullptr;
        if (!group) {
            engine::Log::Write("ERROR! unit purpose group template without its behaviour");
            if (g) engine::Destroy(g);
            // A failed group takes no room, since y moves only after a group is placed.
            continue;
        }
        group->CreateThisUnitPurposeGroup(static_cast<UnitPurpose>(p), BattleData::humanPlayerFaction, this);
        const float n = static_cast<float>(group->numberOfUnits);
        // A group is centred on its own position, so it goes half its height (1.5 per row) below
        // the top edge. With two rows the first group sits at y -8.5 and the next one starts at
        // -5.5 - 6.5 = -12. A purpose without kinds still moves the edge by the 0.5 gap.
        g->transform().SetLocalPosition({0, y - 1.5f * n, -1});
        y -= 3 * n + 0.5f;
        groups.emplace_back(group);
    }
}

void UpgradeUnitsPanel::RefreshScreen() {
    resourceRequiredForThisFactionToUpgrade =
        UnitStaticData::GetResourceTypeRequiredToUpgradeUnitsOfThisFaction(BattleData::humanPlayerFaction);
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    // Without a catalogue the icon becomes null, and the sprite below is set to null as well.
    resourceSprite =
        catalogue ? catalogue->GetResourceIcon(resourceRequiredForThisFactionToUpgrade) : nullptr;
    if (auto* s = totalResourceSprite.get()) s->sprite = resourceSprite;
    currentResourceAmount =
        BattleData::GetResourceValue(resourceRequiredForThisFactionToUpgrade, BattleData::humanPlayerFaction);
    Set(totalResourceTextMesh, std::to_string(currentResourceAmount));
    // Rows read the resource from BattleData themselves, not from currentResourceAmount.
    RefreshPurposeGroups();
}

void UpgradeUnitsPanel::RefreshPurposeGroups() {
    for (const auto& g : groups)
        if (UpgradeUnitPurposeGroup* group = g.get()) group->RefreshGroupValues();
}

void UpgradeUnitsPanel::ClickBackButton() {
    UpgradeBasesPanel::HideBothUpgradePanelsAndResumeTheBattle();
}
