#pragma once
#include <vector>

#include "Data/Enums.h"
#include "Data/StaticDataGrid.h"

// Balance of the powers: when gems bring a choice, how long each power charges and what it does,
// [PowerType, power level 0..5].
class PowerStaticData {
public:
    static constexpr int numberOfPowerTypes = EnumCount<PowerType>;
    static constexpr int numberOfPowerLevels = 6;
    static constexpr int numberOfGemThresholds = 5;

    // Cumulative gem totals at which a power choice is due; five choices at most in a battle.
    static constexpr StaticDataArray<int, numberOfGemThresholds> totalGemsToGetThisLevel{
        {10, 60, 210, 510, 910}};

    // Seconds to charge.
    static constexpr StaticDataGrid<int, numberOfPowerTypes, numberOfPowerLevels> PowerRechargeTime = [] {
        StaticDataGrid<int, numberOfPowerTypes, numberOfPowerLevels> grid;
        grid.SetRow(0, {200, 170, 150, 120, 90, 70});   // BASE_HEALING
        grid.SetRow(1, {110, 105, 95, 85, 80, 85});     // ANT_TROOPERS
        grid.SetRow(2, {130, 115, 100, 80, 70, 80});    // POWER_FREEZE
        grid.SetRow(3, {200, 170, 150, 120, 90, 70});   // BASE_DAMAGE
        grid.SetRow(4, {90, 85, 75, 65, 60, 65});       // ORBIT_STRIKE
        grid.SetRow(5, {100, 95, 90, 85, 80, 68});      // POWER_FIRE
        grid.SetRow(6, {300, 250, 200, 150, 130, 85});  // POWER_RESOURCE_REGROWING
        return grid;
    }();

    // Troopers dropped, damage of the freeze, the rocket and the fire. The healing and damage powers act
    // with a fixed 70 % and their rows are only shown.
    static constexpr StaticDataGrid<int, numberOfPowerTypes, numberOfPowerLevels> PowerStrength = [] {
        StaticDataGrid<int, numberOfPowerTypes, numberOfPowerLevels> grid;
        grid.SetRow(0, {70, 70, 70, 70, 70, 70});
        grid.SetRow(1, {5, 9, 15, 24, 30, 9});
        grid.SetRow(2, {2, 5, 7, 9, 11, 8});
        grid.SetRow(3, {70, 70, 70, 70, 70, 70});
        grid.SetRow(4, {15, 22, 29, 35, 45, 30});
        grid.SetRow(5, {8, 12, 16, 20, 23, 20});
        grid.SetRow(6, {10, 16, 24, 30, 35, 30});
        return grid;
    }();

    // Seconds; only the freeze acts on it.
    static constexpr StaticDataGrid<float, numberOfPowerTypes, numberOfPowerLevels> PowerDurationTime = [] {
        StaticDataGrid<float, numberOfPowerTypes, numberOfPowerLevels> grid;
        grid.SetRow(0, {5, 10, 10, 10, 10, 10});
        grid.SetRow(1, {10, 10, 10, 10, 10, 10});
        grid.SetRow(2, {9, 10, 11, 12, 13, 14});
        grid.SetRow(3, {10, 10, 10, 10, 10, 10});
        grid.SetRow(4, {10, 10, 10, 10, 10, 10});
        grid.SetRow(5, {10, 10, 10, 10, 10, 10});
        grid.SetRow(6, {10, 14, 18, 22, 26, 30});
        return grid;
    }();

    // The powers a faction may be offered, in offer order; none for the bugs. A turret-defence battle
    // has no enemy base to damage.
    static std::vector<PowerType> GetListOfPowerTypesForThisFaction(Faction faction, BattleType battleType);
};
