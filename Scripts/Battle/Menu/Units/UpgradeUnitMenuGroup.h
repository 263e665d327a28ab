/*
 * Keeps what one unit row needs: references to the scene parts it writes to and a snapshot of
 * level, price and stats. CreateGroup has to run first, as it supplies the kind, purpose and panel
 * that the other methods rely on. CalculateValues fills the snapshot and RefreshGroup draws from
 * it.
 */
#pragma once
#include "Data/Enums.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

class PulsingButtonAnimation;
class UpgradeUnitsPanel;

// One unit kind's row of the unit upgrade panel: its picture, the values of its purpose level and the
// next, the purpose's buy button (first row only) and the button that opens its mutations.
class UpgradeUnitMenuGroup : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using Label = engine::Ref<engine::TextLabel>;

    engine::Ref<engine::SpriteRenderer> unitSprite;
    Label unitDescriptionTextMesh;
    ObjectRef upgradeButton;
    ObjectRef upgradePriceGroup;
    engine::Ref<engine::SpriteRenderer> upgradePriceResourceSpriteRenderer;
    ObjectRef upgradeMaxLevelTextObject;
    Label upgradePriceTextObject;
    Label attackText;
    Label healthText;
    Label speedText;
    engine::Ref<engine::SpriteRenderer> upgradeButtonBackgroundSpriteRenderer;
    ObjectRef mutateButton;
    engine::Ref<engine::SpriteRenderer> mutateButtonSprite;
    engine::Ref<PulsingButtonAnimation> mutateButtonPulsingAnimation;
    engine::Ref<engine::Animation> animatonForUnitPrice;
    ObjectRef buyButtonAndPriceAndMaxLevelGroup;
    ObjectRef levelSpriteObjectHolder;

    UnitType unitType = UnitType::NULL_;
    // Derived from unitType in CreateGroup; the two have to change together.
    UnitPurpose unitPurpose = UnitPurpose::ENERGY_COLLECTOR;
    // Counted from 0 and shared by all kinds of the purpose.
    int currentPurposeLevel = 0;
    ResourceType resourceTypeRequiredForUpgrade = ResourceType::WATER;
    // Valid only while currentPurposeLevel is below maxPurposeLevel, as are the nextLevel fields.
    int resourceAmountRequiredToUpgrade = 0;
    int availableResource = 0;
    // The highest level index, which is also the number of level squares drawn.
    int maxPurposeLevel = 0;
    // May be empty; a click then refreshes this row alone.
    engine::Ref<UpgradeUnitsPanel> upgradeUnitsPanel;
    int currentAttackValue = 0;
    // Takes the place of the attack value in attackText for purposes other than
    // ATTACK_AND_DEFENCE.
    int currentResourceCapacity = 0;
    int currentHealth = 0;
    float currentSpeed = 0;
    int nextLevelAttackValue = 0;
    int nextLevelResourceCapacity = 0;
    int nextLevelHealth = 0;
    float nextLevelSpeed = 0;
    bool shouldShowBuyButton = true;

    // The room the name and its level squares share.
    float nameRoom = 6.2f;

    void CreateGroup(UnitType type, UpgradeUnitsPanel* panel, bool showBuyButton);
    void RefreshGroup();
    void CalculateValues();
    void ShowLevelWithSquareSprites();
    void ShowMutationButtonColorIfMutationAvailable();
    bool UnitCanBeMutated() const;
    void ClickUpgradeButton();
    void ClickModifyButton();
    void RefreshThisGroupAndAllOtherUnitUpgradeGroups();
};
