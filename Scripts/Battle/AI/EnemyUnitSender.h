#pragma once
#include <vector>

#include "Data/Enums.h"

class BaseScript;
class Unit;

// Every ninety seconds: refuse or pick a target base and send every homed fighter of the opponent to it.
class EnemyUnitSender {
public:
    static void DesideWhetherToAttackAndSendUnits();
    static bool EnemyRefusesToAttackThisTime();
    // The megaphone base, else a target by battle time and difficulty; null for no attack.
    static BaseScript* ChooseTargetBase();
    static BaseScript* ChooseTargetBaseDependingOnDifficulty();
    static void SendAllHomedFightersToAttackThisBase(BaseScript* target);

    // A random base of the factions, bases listed faction by faction; a camouflaged base is left out of
    // a choice of two or more. Null, with a warning, when there is none.
    static BaseScript* GetRandomBaseOfThisFactionsAccountingForArtifacts(
        const std::vector<Faction>& factions);

    // The four searches over the hostile bases; each gives the megaphone base first when there is one.
    static BaseScript* GetHostileBaseWithMostDefenders();
    static BaseScript* GetMostDamagedHostileBase();
    static BaseScript* GetHostileBaseWithLeastHealth();
    static BaseScript* GetHostileBaseWithFewestDefenders();

    // The player's fighters whose home is the base.
    static int GetNumberOfDefendersOfThisBase(const BaseScript* base);
    static bool EnemyHasEnoughFightersToAttackThisBase(const BaseScript* base);
    static std::vector<Unit*> GetListOfHomedFightersOfTheEnemy();
    static BaseScript* GetBaseWithThisArtifact(ArtifactType artifactType);
};
