#pragma once
#include <cstdint>

#include "BattlePanel.h"
#include "Data/Enums.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteRenderer.h"

class BaseScript;
class BuildingInfoPanel;

// The strip at the bottom of the battle screen for the player's building in focus: one button per
// production slot of the base, the removal-mode toggle, the base-upgrade button and the arrow that
// points up at the building. The auto-selection shows and hides it; the base builds its buttons.
class BuildingUIPanel : public BattlePanel {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    engine::Ref<engine::Animation> slideUpOrDownAnimation;
    ObjectRef contentHolder;
    ObjectRef pointerToSelectedBuilding;
    engine::Ref<engine::SpriteRenderer> panelBackgroundSpriteRenderer;
    engine::Ref<engine::SpriteRenderer> panelDarkOutlineSpriteRenderer;
    engine::Ref<engine::SpriteRenderer> pointerBackgroundSpriteRenderer;
    engine::Ref<engine::SpriteRenderer> pointerDarkOutlineSpriteRenderer;
    engine::Ref<engine::SpriteRenderer> upgradeButtonBackground;
    ObjectRef removeUnitButtonOverlayRenderer;
    ObjectRef removeUnitButton;
    ObjectRef upgradeBaseInfoPanel;
    ObjectRef buildingObject;
    bool panelIsShown = false;

    // Layout parts: the holder kept above the bottom of the safe area, the two buttons on the right
    // of the strip (upgrade, and the base's info panel).
    ObjectRef safeAreaHolder;
    ObjectRef upgradeButton;
    ObjectRef buildingInfoButton;
    engine::Ref<BuildingInfoPanel> buildingInfoPanel;

    // Distances in the panel's own units.
    static constexpr float slotSpacing = 3.4f;
    static constexpr float stripHalfHeight = 2.45f;
    // Centre line of the strip inside the slide holder; the removal-mode button sits above it.
    static constexpr float stripY = 15.6f;
    static constexpr float removeButtonY = 18.84f;
    // Below the shown place by this much when hidden.
    static constexpr float hiddenDrop = 7.5f;
    static constexpr float pointerLimitX = 8.25f;
    // Landscape: the strip is wider and holds these three buttons on its centre line, at its ends,
    // so the panel is no taller than its slots.
    static constexpr float landscapeStripHalfWidth = 11.6f;
    static constexpr float landscapeEndButtonX = 10.45f;
    static constexpr float landscapeInfoButtonX = 8.6f;

    // The scene's panel, or null when the layout has none.
    static BuildingUIPanel* OfScene();

    void SetPanelParametersAtLevelStart() { panelIsShown = false; }
    void ShowBuildingPanelByBuildingAutoSelectionManager();
    void HidePanelByBuildingAutoSelectionManager();
    void RefreshUpgradeButtonAndRevomeUnitsButtonColorDependingOnResource();
    void RefreshUpgradeButton();
    void RefreshRemoveUnitButton();
    int GetMinPriceToRemoveButton() const;
    static int GetPriceOfRemovingThisButton(int buttonNumber, const BaseScript* baseScript);
    static bool CanMakeAtLeastOneBaseUpgrade(const BaseScript* selectedBaseScript);
    void ClearContentHolder();
    void ClickUpgradeButton();
    void ClickRemoveUnitsButton();
    // The building's info panel (name, health, production) over the paused game.
    void ClickBuildingInfoButton();

    // The slot-button factories the base's rebuild calls; each returns the new button (null without
    // its template).
    engine::GameObject* CreateUnitButtonForThisUnitTypeAndThisBuildingItem(int buttonNumber,
                                                                           Faction unitFaction,
                                                                           UnitType unitType,
                                                                           BaseScript* baseScript,
                                                                           int maxNumberOfButtons);
    engine::GameObject* CreateArtifactButton(int buttonNumber, int maxNumberOfButtons,
                                             ArtifactType artifactType);
    engine::GameObject* CreateAddButton(int buttonNumber, Faction unitFaction, UnitType unitType,
                                        BaseScript* baseScript, int maxNumberOfButtons);
    engine::GameObject* CreateRemoveButton(int buttonNumber, Faction unitFaction, UnitType unitType,
                                           BaseScript* baseScript, int maxNumberOfButtons);
    // Local position of a slot under the content holder.
    static engine::Vec3 SlotPosition(int buttonNumber, int maxNumberOfButtons, float z);
    // The removal-mode button's place for n slots: left of the first slot, above the strip; the upgrade
    // and info buttons mirror it on the right. In landscape the three sit at the strip's ends.
    void PlaceRemoveButtonForThisNumberOfSlots(int n);

    // The base-upgrade hint over the paused game; its OK closes it and restores the speed.
    void ShowUpgradeBaseInfoPanel();
    void CloseUpgradeBaseInfoPanel();

    // Keeps the strip just above the bottom of the safe area; the panels' placement calls it after
    // moving the panel, also when the screen turns.
    void PlaceInsideSafeArea();

    void RedrawPanel() override;
    void Update() override;

private:
    BaseScript* SelectedBase() const;
    engine::GameObject* MakeSlotButton(const std::string& prefab, int buttonNumber, int maxNumberOfButtons,
                                       float z);
    std::uint64_t hideSequence = 0;
    // What the three buttons were last placed for, so a turn of the screen places them again.
    int placedForSlots_ = 1;
    bool placedWide_ = false;
};
