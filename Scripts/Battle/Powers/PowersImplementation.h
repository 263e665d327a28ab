#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class PowersHolder;
class Unit;

// What each power does where the player tapped. Positions are local field coordinates. Each returns
// true when the power was used (its charge emptied through the holder); false leaves it armed.
class PowersImplementation {
public:
    static constexpr float healingShare = 0.7f;
    static constexpr float baseDamageShare = 0.7f;
    static constexpr float freezeAndFireRadius = 8;
    static constexpr float regrowingRadius = 5;
    static constexpr float trooperDropDistance = 1.1f;
    static constexpr float trooperAgroDistance = 10;

    static bool ClickHereIfHealingBasePower(engine::GameObject* item, PowersHolder* powersPanel);
    static bool CreateTroopersHere(engine::Vec3 localPos, PowersHolder* powersPanel);
    static bool ClickHereIfFreeze(engine::Vec3 localPos, PowersHolder* powersPanel);
    static bool ClickHereIfDamageBasePower(engine::GameObject* item, PowersHolder* powersPanel);
    static bool ShootRocketHere(engine::Vec3 localPos, PowersHolder* powersPanel);
    static bool ClickHereIfFire(engine::Vec3 tapPos, PowersHolder* powersPanel);
    static bool ClickHereIfResourceRegrowing(engine::Vec3 tapPos, PowersHolder* powersPanel);

    static void AgroThisTrooperToEnemyBaseIfThereIsAnEnemyBaseNearby(Unit* trooperUnit);
    static bool ThereIsAResourceHereThatWIllBeRegrown(int col, int row);
    static engine::GameObject* ShowResourceEffectHere(int column, int row, const std::string& effectTemplate);
    // A circle effect of the power at the tap, just above the land.
    static engine::GameObject* ShowCircleEffect(const std::string& effectTemplate, engine::Vec3 at,
                                                float scale);
    // Damage of the base-damage power on a base with this much health: never the last point.
    static int BaseDamageForHealth(int health);
};
