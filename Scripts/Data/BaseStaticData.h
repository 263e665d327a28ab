#pragma once
#include <cstdint>
#include <string>

#include "Battle/Items/Buildings/Base/BaseUpgradeType.h"
#include "Data/Enums.h"
#include "Data/StaticDataGrid.h"

// Base upgrades: how far each kind goes, what each level gives and what the next level costs.
class BaseStaticData {
public:
    static constexpr int numberOfBaseUpgradeTypes = 3;

    // Highest level of each upgrade kind.
    static constexpr StaticDataArray<int, numberOfBaseUpgradeTypes> BaseUpgradeTypeMaxLevel{{7, 3, 3}};

    // [BaseUpgradeType, level 0..7]: maximum health, units per second, production slots. Entries of
    // 999 lie beyond the kind's maximum level.
    static constexpr StaticDataGrid<float, numberOfBaseUpgradeTypes, 8> BaseUpgradeCharacteristics = [] {
        StaticDataGrid<float, numberOfBaseUpgradeTypes, 8> grid;
        grid.SetRow(0, {150, 300, 500, 1000, 1500, 2000, 2500, 3000});
        grid.SetRow(1, {0.09f, 0.2f, 0.5f, 1.0f, 999, 999, 999, 999});
        grid.SetRow(2, {1, 2, 3, 4, 999, 999, 999, 999});
        return grid;
    }();

    // [BaseUpgradeType, current level 0..6]: price of going one level up.
    static constexpr StaticDataGrid<int, numberOfBaseUpgradeTypes, 7> currencyToUpgradeBaseUpgradeType = [] {
        StaticDataGrid<int, numberOfBaseUpgradeTypes, 7> grid;
        grid.SetRow(0, {10, 20, 50, 100, 200, 500, 1000});
        grid.SetRow(1, {20, 40, 100, 500, 999, 999, 999});
        grid.SetRow(2, {10, 50, 120, 999, 999, 999, 999});
        return grid;
    }();

    static constexpr StaticDataArray<bool, numberOfBaseUpgradeTypes>
        TrueIfUpgradeCostsEnergyFalseIfSecondResource{{false, false, false}};

    static ResourceType GetResourceTypeToMakeThisBaseUpgrade(BaseUpgradeType baseUpgradeType,
                                                             Faction faction);
};

// The value's name ("BASE_HP"), or its number when it has none.
