/*
 * Drives the computer opponent from the battle clock. A new battle needs its calls in order:
 * SwitchOnForThisBattleType, then a fresh EnemyAIData record, then
 * InitiateEnemyAIWhenDataIsFilled, which lets Update do its work. Update compares
 * timeSinceRoundStart with the deadlines kept in that record and hands the due work to the
 * production, help, cheating, upgrade and attack classes. They share their view of the battle
 * through BattleData, whose currentGameSituation is refreshed here once a second.
 */
#include "Battle/AI/EnemyPlayerAI.h"

#include "Battle/AI/CurrentGameSituation.h"
#include "Battle/AI/EnemyAttackedBaseHelper.h"
#include "Battle/AI/EnemyCheating.h"
#include "Battle/AI/EnemyUnitProduction.h"
#include "Battle/AI/EnemyUnitSender.h"
#include "Battle/AI/EnemyUpgrades.h"
#include "Data/BattleData.h"
#include "Data/UnitStaticData.h"

EnemyPlayerAI* EnemyPlayerAI::SwitchOnForThisBattleType() {
    EnemyPlayerAI* ai = Instance();
    if (!ai) return nullptr;
    if (BattleData::battleType == BattleType::TURRET_DEFENCE) {
        ai->enemyAIIsInitiated = false;
        ai->SetEnabled(false);
        return nullptr;
    }
    ai->SetEnabled(true);
    return ai;
}

void EnemyPlayerAI::SetNewDataAtNewLevelCreationAfterFillingBattleDataAndPlacingBases() {
    enemyAIData = std::make_shared<EnemyAIData>();
    enemyAIData->timer_1_seconds = 0;
    enemyAIData->timer_10_seconds = 0;
    // The first attack decision comes just after second 10, and later ones at least 90 s after the
    // one before.
    enemyAIData->timer_90_seconds = 10;
    // A new battle's help comes on its own clock, not 90 s after the last battle's.
    EnemyAttackedBaseHelper::lastTimeTheUnitsWereSentToHelpSomeBase = 0;
    enemyAIData->secondResourceType =
        UnitStaticData::GetResourceTypeRequiredToUpgradeUnitsOfThisFaction(BattleData::enemyAIFaction);
    if (BattleData::currentGameSituation) BattleData::currentGameSituation->UpdateCurrentSituationData();
    EnemyUpgrades::ChooseAvailableUnitMutationsAtLevelStart();
}

void EnemyPlayerAI::InitiateEnemyAIWhenDataIsFilled() {
    // A record already in place, such as a loaded one, is kept together with its deadlines.
    if (!enemyAIData) enemyAIData = std::make_shared<EnemyAIData>();
    enemyAIIsInitiated = true;
}

void EnemyPlayerAI::Update() {
    if (!enemyAIData || enemyAIData->allAIBasesWereDestroied || !enemyAIIsInitiated) return;
    if (!BattleData::battleIsActive || BattleData::battleType == BattleType::TURRET_DEFENCE) return;
    EnemyAIData& d = *enemyAIData;
    const float t = BattleData::timeSinceRoundStart;
    if (t > d.timer_1_seconds) {
        // The next deadline counts from now, not from the old deadline, so a long frame gives one
        // step and no burst of catching up: due at 5, run at 8.2, next after 9.2.
        d.timer_1_seconds = t + 1;
        DoEverySecond();
    }
    if (t > d.timer_10_seconds) {
        d.timer_10_seconds = t + 10;
        DoEveryTenSeconds();
    }
    if (t > d.timer_90_seconds) {
        d.timer_90_seconds = t + 90;
        DoEveryNinetySeconds();
    }
}

void EnemyPlayerAI::DoEverySecond() {
    // Losing the last base stops the opponent from the next frame; this second still runs.
    CheckIfTheEnemyStillHasBases();
    // Must come before production, which reads the unit counts and whoIsWinning from the
    // situation.
    if (BattleData::currentGameSituation) BattleData::currentGameSituation->UpdateCurrentSituationData();
    EnemyUnitProduction::ProduceUnitsDependingOnCurrentSituation();
    EnemyAttackedBaseHelper::SendUnitsToHelpAttackedBaseIfNeeded();
}

void EnemyPlayerAI::DoEveryTenSeconds() {
    EnemyCheating::CheatDependingOnWhoIsWinning(*enemyAIData);
    EnemyUpgrades::UpgradeNumberOfUnitsInBasesWithoutUpgrades();
    EnemyUpgrades::TryToMakeRandomBaseUpgrade();
    EnemyUpgrades::TryToMakeRandomUnitPurposeUpgrade();
}

void EnemyPlayerAI::DoEveryNinetySeconds() {
    EnemyUnitSender::DesideWhetherToAttackAndSendUnits();
}

void EnemyPlayerAI::CheckIfTheEnemyStillHasBases() {
    // This method sets the flag but does not clear it; a new battle replaces the whole record
    // instead.
    if (BattleData::GetListOfBuildingsWithThisTypeAndFaction(BuildingType::BASE, BattleData::enemyAIFaction)
            .empty())
        enemyAIData->allAIBasesWereDestroied = true;
}
