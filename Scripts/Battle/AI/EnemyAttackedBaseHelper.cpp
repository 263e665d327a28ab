/*
 * Looks for a base of the opponent that was hit in the last three seconds and makes it the home
 * building of the homed fighters.
 */
#include "Battle/AI/EnemyAttackedBaseHelper.h"

#include "Battle/AI/EnemyUnitSender.h"
#include "Battle/Items/Buildings/Base/BaseScript.h"
#include "Battle/Items/Units/Generic/Unit.h"
#include "Data/BattleData.h"

void EnemyAttackedBaseHelper::SendUnitsToHelpAttackedBaseIfNeeded() {
    if (BattleData::difficulty != Difficulty::HARD) return;
    engine::GameObject* attacked = nullptr;
    for (const auto& ref : BattleData::GetListOfBuildingsWithThisTypeAndFaction(BuildingType::BASE,
                                                                                BattleData::enemyAIFaction)) {
        engine::GameObject* g = ref.get();
        const BaseScript* base = g ? g->GetComponent<BaseScript>() : nullptr;
        if (base && base->baseData && base->baseData->timeSinceLastAttackOnThisItem < 3) {
            // The first base found is enough; others under attack at that moment are not
            // considered.
            attacked = g;
            break;
        }
    }
    const float t = BattleData::timeSinceRoundStart;
    // The stored time starts at 0, so no call goes out in the first 90 seconds of the first
    // battle.
    if (!attacked || !(t - lastTimeTheUnitsWereSentToHelpSomeBase > 90)) return;
    const engine::Ref<engine::GameObject> home(attacked);
    for (Unit* u : EnemyUnitSender::GetListOfHomedFightersOfTheEnemy())
        u->TryToSetThisBuildingAsHomeBuilding(home);
    // Set only after a call, so checks that find no attacked base do not prolong the wait.
    lastTimeTheUnitsWereSentToHelpSomeBase = t;
}
