#pragma once
#include <array>
#include <string>
#include <vector>

#include "BattlePanel.h"
#include "Data/Enums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class SpriteRenderer;
class TextLabel;
}  // namespace engine
class Unit;
struct UnitData;

// The panel of the unit the player steers: its picture, name, state and group, the buttons that add
// and release followers, spend a promotion pickup on it, blow it (and its group) up, and close.
// Taps on the field meanwhile are orders (the unit's business).
class UnitControlPanel : public BattlePanel {
public:
    static constexpr int numberOfUpgradeResourceButtons = 5;
    // Adding takes at most this many units at a time, from strictly within the radius; releasing as many.
    static constexpr int unitsAddedOrRemovedAtATime = 5;
    static constexpr float radiusToLookForUnitsToAdd = 45;
    static constexpr float explosionRadius = 3;
    static constexpr float explosionForceCoefficient = 0.2f;

    engine::Ref<engine::GameObject> destroyAllButton;
    engine::TextLabel* nameText = nullptr;
    engine::TextLabel* unitStatusText = nullptr;
    engine::TextLabel* unitsUnderControlText = nullptr;
    engine::Ref<engine::GameObject> removeUnitsUnderControlButtonForeground;
    engine::Ref<engine::GameObject> noUnitsWereFoundText;
    engine::Ref<engine::GameObject> unit;
    engine::Ref<Unit> unitScript;
    std::array<engine::Ref<engine::GameObject>, numberOfUpgradeResourceButtons> arrayOfUpgradeResourceButtons;
    std::array<engine::SpriteRenderer*, numberOfUpgradeResourceButtons> arrayOfUpgradeResourceSprites{};
    std::array<engine::Ref<engine::GameObject>, numberOfUpgradeResourceButtons>
        arrayOfSpriteObjectOKSignesThatShowThatItIsAlreadyUsed;
    std::array<ResourceType, EnumCount<ResourceType>> arrayOfResourceTypesAssosiatedWithUpgradeButtons{};

    // The layout's parts that are not named above: the unit's picture (fitted to unitPictureSize),
    // the stock of each shown pickup, and what takes the faction colours.
    engine::SpriteRenderer* unitPicture = nullptr;
    float unitPictureSize = 1.9f;
    std::array<engine::TextLabel*, numberOfUpgradeResourceButtons> arrayOfUpgradeResourceCounts{};
    std::vector<engine::SpriteRenderer*> listofbackgroundSpriteRenderers;
    std::vector<engine::SpriteRenderer*> listOfDarkOutlineSpriteRenderers;
    std::vector<engine::SpriteRenderer*> listOfButtonSpritesThatShouldBeColored;
    std::vector<engine::TextLabel*> listOfTextsThatShouldBeColoured;

    void RedrawPanel() override;

    void ShowPanel();
    void RefreshPanel();
    void ShowTestsAndButtons();
    void UpdateUpgradeResourceIcons();
    void ShowOrHideDestroyAllButton();

    void ClickAddMoreUnitsUnderCommand();
    void ClickRemoveUnitsFromCommand();
    void ClickUpgradeResource0() { ClickThisUpgradeResourceIconNumber(0); }
    void ClickUpgradeResource1() { ClickThisUpgradeResourceIconNumber(1); }
    void ClickUpgradeResource2() { ClickThisUpgradeResourceIconNumber(2); }
    void ClickUpgradeResource3() { ClickThisUpgradeResourceIconNumber(3); }
    void ClickUpgradeResource4() { ClickThisUpgradeResourceIconNumber(4); }
    void ClickThisUpgradeResourceIconNumber(int resourceNumber);
    void ShowPromoionMessage(ResourceType resourceType);
    void ClickExplodeUnit();
    void ClickExplodeAllUnits();
    void ClickClose();

    // The scene's panel, when the layout has one.
    static UnitControlPanel* ScenePanel();
    // True while the scene's panel object is shown.
    static bool PanelIsShown();

private:
    Unit* StoredUnit() const;
    void ShowUnitPicture(const UnitData& unitData);
    void ExplodeAndKill(Unit* u);
};
