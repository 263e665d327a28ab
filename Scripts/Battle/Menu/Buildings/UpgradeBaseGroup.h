#pragma once
#include "Battle/Items/Buildings/Base/BaseUpgradeType.h"
#include "Data/Enums.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

class BaseScript;
class UpgradeBasesPanel;

// One row of the base upgrade panel: one upgrade kind of one base, its level, what the next level
// gives and its price.
class UpgradeBaseGroup : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    ResourceType upgradeResourceType = ResourceType::WATER;
    BaseUpgradeType upgradeType = BaseUpgradeType::BASE_HP;
    engine::Ref<BaseScript> targetBaseScript;
    engine::Ref<UpgradeBasesPanel> upgradeBasePanelScript;
    int maxUpgradeLevel = 0;

    ObjectRef descriptionText;
    engine::Ref<engine::TextLabel> descriptionTextMesh;
    engine::Ref<engine::TextLabel> parametersTextMesh;
    ObjectRef levelWithSquareSpritesHolder;
    engine::Ref<engine::SpriteRenderer> upgradeBaseTypeSprite;
    ObjectRef buyButtonAndPriceGroup;
    ObjectRef maxLevelText;
    engine::Ref<engine::SpriteRenderer> buyButtonBackgroundSprite;
    engine::Ref<engine::SpriteRenderer> priceSprite;
    engine::Ref<engine::TextLabel> priceText;

    // The room the description and its squares share, from the description's left edge.
    float descriptionRoom = 7.6f;

    void CreateUpgradeGroup(BaseUpgradeType type, BaseScript* base, UpgradeBasesPanel* panel);
    void RefreshGroup();
    void ShowLevelWithSquareSprites();
    void ClickButton();

    // The base's level of this kind, and the price of the next one (0 at the top).
    int CurrentLevel() const;
    int Price() const;
};
