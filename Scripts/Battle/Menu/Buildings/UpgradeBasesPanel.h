#pragma once
#include <memory>
#include <vector>

#include "Battle/Menu/UpgradePanelTexts.h"
#include "BattlePanel.h"
#include "Data/Enums.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

class BaseScript;
class UpgradeBaseGroup;

// The paused panel of one base's upgrades (NamesHolder::battleScreenUpgradeBasesPanel), paid in the
// faction's second resource.
class UpgradeBasesPanel : public BattlePanel {
public:
    ResourceType resourceTypeForUpgrade = ResourceType::WATER;
    std::shared_ptr<const engine::Sprite> resourceSprite;
    engine::Ref<BaseScript> targetBaseScript;
    int currentResourceAmount = 0;
    int currentBaseLevel = 0;
    int maxBaseLevel = 0;
    engine::Ref<engine::SpriteRenderer> totalResourceSpriteRenderer;
    engine::Ref<engine::TextLabel> totalResourceTextMesh;
    engine::Ref<engine::TextLabel> baseTitle;
    engine::Ref<engine::GameObject> upgradeBaseGroupsHolder;
    std::vector<engine::Ref<UpgradeBaseGroup>> groups;
    panel_texts::FactionTints tints;

    static UpgradeBasesPanel* OnScene();
    // The scene's panel made visible and shown for the base (what the building panel's upgrade button does).
    static void OpenForThisBase(BaseScript* base);

    void ShowPanel(BaseScript* base);
    void RefreshScreen();
    void DestroyOldBaseUpgradeGroups();
    void CreateNewBaseUpgradeGroups();
    void RefreshBaseUpdateGroups();
    // Hides both upgrade panels and gives back the speed the player had chosen.
    void ClickBackButton();
    static void HideBothUpgradePanelsAndResumeTheBattle();

    void RedrawPanel() override;
};
