/*
 * Extends the attacker with a kill count that the strike raises and the condition refresh reads.
 */
#pragma once
#include "Battle/Items/Units/Robots/AttackerRobot.h"

// One more damage until its first kill.
class AttackerRobot2 : public AttackerRobot {
public:
    // Units only: destroying a building leaves it alone.
    int numberOfKilledUnits = 0;

    int GetModifiedDamage() override;
    void SetUnitSpecialStatusConditionModsTrueOrFalse() override;
    bool TryToDealDamageAndReturnTrueIfTargetDied(ObjectRef targetObject, engine::Vec2 impactForce1) override;
};
