#pragma once
#include <memory>
#include <vector>

#include "Battle/Menu/UpgradePanelTexts.h"
#include "BattlePanel.h"
#include "Data/Enums.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

class UpgradeUnitPurposeGroup;

// The paused panel of the unit purpose upgrades (NamesHolder::battleScreenUpgradeUnitsPanel): one group
// per purpose, one row per unit kind, rebuilt each time it is shown.
class UpgradeUnitsPanel : public BattlePanel {
public:
    engine::Ref<engine::SpriteRenderer> backgroundSprite;
    engine::Ref<engine::Animation> topResourceAnimation;
    engine::Ref<engine::TextLabel> totalResourceTextMesh;
    engine::Ref<engine::SpriteRenderer> totalResourceSprite;
    engine::Ref<engine::GameObject> purposeGroupsHolder;
    int currentResourceAmount = 0;
    ResourceType resourceRequiredForThisFactionToUpgrade = ResourceType::WATER;
    std::shared_ptr<const engine::Sprite> resourceSprite;
    std::vector<engine::Ref<UpgradeUnitPurposeGroup>> groups;
    panel_texts::FactionTints tints;

    static UpgradeUnitsPanel* OnScene();
    // The scene's panel made visible (what the top panel's upgrade button does).
    static void Open();

    void ClearPurposeGroups();
    void CreateNewPurposeGroups();
    void RefreshScreen();
    void RefreshPurposeGroups();
    void ClickBackButton();

    void RedrawPanel() override;

protected:
    void OnEnable() override;
};
