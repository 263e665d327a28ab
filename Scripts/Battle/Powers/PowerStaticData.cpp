/*
 * Picks the powers that a faction can be offered in a given type of battle, in a fixed order.
 */
#include "Battle/Powers/PowerStaticData.h"

#include <algorithm>

std::vector<PowerType> PowerStaticData::GetListOfPowerTypesForThisFaction(Faction faction,
                                                                          BattleType battleType) {
    using P = PowerType;
    // Stays empty for a faction that neither branch below names.
    std::vector<PowerType> list;
    if (faction == Faction::ANT)
        list = {P::BASE_HEALING,
                P::ANT_TROOPERS,
                P::POWER_FREEZE,
                P::BASE_DAMAGE,
                P::ORBIT_STRIKE,
                P::POWER_FIRE,
                P::POWER_RESOURCE_REGROWING};
    else if (faction == Faction::ROBOT)
        list = {P::BASE_HEALING, P::POWER_FREEZE, P::BASE_DAMAGE,
                P::ORBIT_STRIKE, P::POWER_FIRE,   P::POWER_RESOURCE_REGROWING};
    // The others keep their order: for ANT seven powers become six, with ORBIT_STRIKE right after
    // POWER_FREEZE. An empty list is left as it is.
    if (battleType == BattleType::TURRET_DEFENCE) std::erase(list, P::BASE_DAMAGE);
    return list;
}
