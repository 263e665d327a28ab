/*
 * Runs one long simulated battle with ant, robot and bug units on a small field, then judges it by
 * the log and the resource totals. Resource cells are laid first, then two bases for the ants and
 * two for the robots, then the units, which are spawned in clusters near the first base of their
 * side or in the middle. After attackers have been pointed at the opposing base, ninety seconds
 * are played. The test passes if the log shows no complaint of an unhandled state or a failure,
 * and if ant energy and robot ore have both grown.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Battle/Items/Units/Ants/AntLoader1.h"
#include "Battle/Items/Units/Ants/AntLoader2.h"
#include "Battle/Items/Units/Ants/AntWater1.h"
#include "Battle/Items/Units/Ants/AntWater2.h"
#include "Battle/Items/Units/Ants/AttackerAnt1.h"
#include "Battle/Items/Units/Ants/AttackerAnt2.h"
#include "Battle/Items/Units/Ants/DefenderAnt1.h"
#include "Battle/Items/Units/Ants/DefenderAnt2.h"
#include "Battle/Items/Units/Ants/RepairAnt1.h"
#include "Battle/Items/Units/Ants/RepairAnt2.h"
#include "Battle/Items/Units/Bugs/BugMedium.h"
#include "Battle/Items/Units/Bugs/SpiderPatrolling.h"
#include "Battle/Items/Units/Generic/EnergyCollector.h"
#include "Battle/Items/Units/Robots/AttackerRobot1.h"
#include "Battle/Items/Units/Robots/AttackerRobot2.h"
#include "Battle/Items/Units/Robots/DefenderRobot1.h"
#include "Battle/Items/Units/Robots/DefenderRobot2.h"
#include "Battle/Items/Units/Robots/FighterRobot.h"
#include "Battle/Items/Units/Robots/LoaderRobot1.h"
#include "Battle/Items/Units/Robots/LoaderRobot2.h"
#include "Battle/Items/Units/Robots/MinerRobot1.h"
#include "Battle/Items/Units/Robots/MinerRobot2.h"
#include "Battle/Items/Units/Robots/PatrollingRobot1.h"
#include "Battle/Items/Units/Robots/PatrollingRobot2.h"
#include "UnitKindsFixture.h"

class KindsBattleTest : public UnitKindsFixture {};

// Every kind walks, works and fights for a minute and a half on a small shared field: none of them
// may reach a state it has no handler for, and no frame step may fail.
TEST_F(KindsBattleTest, EveryKindPlaysWithoutAnUnhandledState) {
    using RT = ResourceType;
    // Cells go down before the bases, because a base's resource finder does not offer cells that
    // appear after it. World position is the cell minus 56 on both axes, so i = 2 puts energy at
    // (-24, -6) and (24, -6), water at (-24, 6) and ore at (24, 6). The last line builds a column
    // of ore at x = -20, within reach of the ant side.
    for (int i = 0; i < 6; ++i) {
        SetCell(30 + i, 50, RT::ENERGY, 20);
        SetCell(82 - i, 50, RT::ENERGY, 20);
        SetCell(30 + i, 62, RT::WATER, 20);
        SetCell(82 - i, 62, RT::ORE, 20);
        SetCell(36, 44 + i, RT::ORE, 20);
    }
    BaseScript* ants = MakeBase(Faction::ANT, 40, 56);  // at (-16, 0)
    MakeBase(Faction::ANT, 40, 80);
    BaseScript* robots = MakeBase(Faction::ROBOT, 72, 56);  // at (16, 0)
    MakeBase(Faction::ROBOT, 72, 80);
    ants->itemData->currentHealth -= 50;  // work for the repairers

    // Capturing starts ahead of the first spawn, so messages logged while units are being set up
    // count as well as those from the played frames.
    engine::Log::Capture cap;
    std::vector<Unit*> units;
    // The sides start two units in from their first base and two up; the bugs start between them
    // at y = 10, so the three groups have to travel to meet.
    const engine::Vec3 antSide{-14, 2, 0}, robotSide{14, 2, 0}, middle{0, 10, 0};
    auto add = [&](Unit* u) { units.push_back(u); };
    using F = Faction;
    using T = UnitType;
    // The fourth argument rises with the class: 0 goes with the plain class, 1 and 2 with the
    // classes whose names end in those digits. A new pairing should keep class, type and number in
    // step.
    add(Spawn<EnergyCollector>(F::ANT, T::ANT_LOADER, antSide, 0, true));
    add(Spawn<AntLoader1>(F::ANT, T::ANT_LOADER, antSide, 1, true));
    add(Spawn<AntLoader2>(F::ANT, T::ANT_LOADER, antSide, 2, true));
    add(Spawn<WaterUnit>(F::ANT, T::ANT_WATER, antSide, 0, true));
    add(Spawn<AntWater1>(F::ANT, T::ANT_WATER, antSide, 1, true));
    add(Spawn<AntWater2>(F::ANT, T::ANT_WATER, antSide, 2, true));
    add(Spawn<RepairUnit>(F::ANT, T::ANT_REPAIR, antSide, 0, true));
    add(Spawn<RepairAnt1>(F::ANT, T::ANT_REPAIR, antSide, 1, true));
    add(Spawn<RepairAnt2>(F::ANT, T::ANT_REPAIR, antSide, 2, true));
    // One class serves two unit types here, so both are spawned; the same holds for Bug below,
    // which covers the small, large and boss types.
    add(Spawn<FighterAnt>(F::ANT, T::ANT_FIGHTER, antSide, 0, true));
    add(Spawn<FighterAnt>(F::ANT, T::ANT_TROOPER, antSide, 0, true));
    add(Spawn<AttackerAnt>(F::ANT, T::ANT_ATTACKER, antSide, 0, true));
    add(Spawn<AttackerAnt1>(F::ANT, T::ANT_ATTACKER, antSide, 1, true));
    add(Spawn<AttackerAnt2>(F::ANT, T::ANT_ATTACKER, antSide, 2, true));
    add(Spawn<DefenderAnt>(F::ANT, T::ANT_DEFENDER, antSide, 0, true));
    add(Spawn<DefenderAnt1>(F::ANT, T::ANT_DEFENDER, antSide, 1, true));
    add(Spawn<DefenderAnt2>(F::ANT, T::ANT_DEFENDER, antSide, 2, true));
    add(Spawn<EnergyCollector>(F::ROBOT, T::ROBOT_LOADER, robotSide, 0, true));
    add(Spawn<LoaderRobot1>(F::ROBOT, T::ROBOT_LOADER, robotSide, 1, true));
    add(Spawn<LoaderRobot2>(F::ROBOT, T::ROBOT_LOADER, robotSide, 2, true));
    add(Spawn<MinerUnit>(F::ROBOT, T::ROBOT_MINER, robotSide, 0, true));
    add(Spawn<MinerRobot1>(F::ROBOT, T::ROBOT_MINER, robotSide, 1, true));
    add(Spawn<MinerRobot2>(F::ROBOT, T::ROBOT_MINER, robotSide, 2, true));
    add(Spawn<FighterRobot>(F::ROBOT, T::ROBOT_DEFENDER, robotSide, 0, true));
    add(Spawn<AttackerRobot>(F::ROBOT, T::ROBOT_ATTACKER, robotSide, 0, true));
    add(Spawn<AttackerRobot1>(F::ROBOT, T::ROBOT_ATTACKER, robotSide, 1, true));
    add(Spawn<AttackerRobot2>(F::ROBOT, T::ROBOT_ATTACKER, robotSide, 2, true));
    add(Spawn<DefenderRobot>(F::ROBOT, T::ROBOT_DEFENDER, robotSide, 0, true));
    add(Spawn<DefenderRobot1>(F::ROBOT, T::ROBOT_DEFENDER, robotSide, 1, true));
    add(Spawn<DefenderRobot2>(F::ROBOT, T::ROBOT_DEFENDER, robotSide, 2, true));
    add(Spawn<PatrollingUnit>(F::ROBOT, T::ROBOT_PATROLLING, robotSide, 0, true));
    add(Spawn<PatrollingRobot1>(F::ROBOT, T::ROBOT_PATROLLING, robotSide, 1, true));
    add(Spawn<PatrollingRobot2>(F::ROBOT, T::ROBOT_PATROLLING, robotSide, 2, true));
    add(Spawn<Bug>(F::BUG, T::BUG_SMALL, middle, 0, true));
    add(Spawn<BugMedium>(F::BUG, T::BUG_MEDIUM, middle, 0, true));
    add(Spawn<Bug>(F::BUG, T::BUG_LARGE, middle, 0, true));
    add(Spawn<Bug>(F::BUG, T::BUG_BOSS, middle, 0, true));
    add(Spawn<SpiderPatrolling>(F::BUG, T::SPIDER, {0, -6, 0}, 0, true));
    for (Unit* u : units) {
        // Attackers get the first base of the other side as an explicit target, so the attack on a
        // building is played without waiting for them to find one. This has to follow the
        // spawning, since it walks the filled list.
        if (u->unitData->unitType == T::ANT_ATTACKER)
            u->TryToSetThisBuildingAsTarget(robots->gameObject(), true);
        if (u->unitData->unitType == T::ROBOT_ATTACKER)
            u->TryToSetThisBuildingAsTarget(ants->gameObject(), true);
    }
    // Totals are read after setup and before the first played frame, so the later comparison
    // measures what the ninety seconds brought in.
    const int antEnergy = BattleData::GetResourceValue(RT::ENERGY, F::ANT);
    const int robotOre = BattleData::GetResourceValue(RT::ORE, F::ROBOT);

    Seconds(90);
    // An absent text passes this check, so the spelling must match the logged message letter for
    // letter; a tidied spelling here would make the check pass whatever happens.
    EXPECT_FALSE(cap.ContainsSubstring("not overwriten"));
    EXPECT_FALSE(cap.ContainsSubstring(" failed"));
    // The economy ran on both sides.
    EXPECT_GT(BattleData::GetResourceValue(RT::ENERGY, F::ANT), antEnergy);
    // The comparison is strict: a side that ends with exactly its starting amount fails.
    EXPECT_GT(BattleData::GetResourceValue(RT::ORE, F::ROBOT), robotOre);
}
