#pragma once
#include <vector>

#include "BattlePanel.h"
#include "Data/Enums.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

class UpgradeUnitMenuGroup;
class UpgradeUnitsPanel;

// The rows of one unit purpose. The upgrade belongs to the purpose, so only the first row shows the buy
// button.
class UpgradeUnitPurposeGroup : public BattlePanel {
public:
    engine::Ref<engine::SpriteRenderer> background;
    engine::Ref<engine::SpriteRenderer> lightOutline;
    engine::Ref<engine::GameObject> contentHolder;
    engine::Ref<UpgradeUnitsPanel> upgradeUnitsPanel;
    UnitPurpose unitPurpose = UnitPurpose::ENERGY_COLLECTOR;
    Faction faction = Faction::ANT;
    int numberOfUnits = 0;
    std::vector<engine::Ref<UpgradeUnitMenuGroup>> rows;

    void CreateThisUnitPurposeGroup(UnitPurpose purpose, Faction faction1, UpgradeUnitsPanel* panel);
    static std::vector<UnitType> ListOfUnitTypesForThisPurpose(UnitPurpose purpose, Faction faction1);
    void RefreshGroupValues();

    void RedrawPanel() override;
};
