#pragma once
#include <memory>

#include "Battle/AI/EnemyAIData.h"
#include "Singleton/SingletonMono.h"

// The computer opponent: three schedules on the battle clock (every second production and help, every
// ten seconds cheating and upgrades, every ninety an attack). It acts only through what the player's
// buttons reach: production queues, upgrades and unit targets.
class EnemyPlayerAI : public SingletonMono<EnemyPlayerAI> {
public:
    std::shared_ptr<EnemyAIData> enemyAIData = std::make_shared<EnemyAIData>();
    bool enemyAIIsInitiated = false;

    // The opponent of this battle, switched on; none in turret defence, where it stays off.
    static EnemyPlayerAI* SwitchOnForThisBattleType();
    // A new battle (any type but turret defence), once the battle state is filled and the bases placed.
    void SetNewDataAtNewLevelCreationAfterFillingBattleDataAndPlacingBases();
    // Right after the call above, or after the battle loader put the saved record in place.
    void InitiateEnemyAIWhenDataIsFilled();
    void Update() override;

    // The one-second, ten-second and ninety-second steps of the schedule.
    void DoEverySecond();
    void DoEveryTenSeconds();
    void DoEveryNinetySeconds();
    // Sets allAIBasesWereDestroied when the opponent owns no base.
    void CheckIfTheEnemyStillHasBases();
};
