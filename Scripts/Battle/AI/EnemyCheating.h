#pragma once
#include "Data/Enums.h"

struct EnemyAIData;

// Every ten seconds of the midgame: resources taken from a winning opponent or given to a losing one,
// so that battles stay close. Limits and amounts follow the difficulty, the level and the battle clock.
class EnemyCheating {
public:
    static void CheatDependingOnWhoIsWinning(EnemyAIData& data);
    static void TakeAwayResourcesFromEnemy(EnemyAIData& data);
    static void GiveResourcesToEnemy(EnemyAIData& data);

    static int GetMaxNumberOfTimesResourcesCanBeTakenAway();
    static int GetMaxNumberOfTimesResourcesCanBeGiven();
    static int GetAmountOfResourceToTakeAway(ResourceType resourceType);
    static int GetAmountOfResourceToGive(ResourceType resourceType);
};
