#pragma once
#include "Battle/Items/Units/Robots/DefenderRobot.h"

// Two more damage always, but it burns out: it dies after the strike that makes its second kill.
class DefenderRobot2 : public DefenderRobot {
public:
    int numberOfKilledUnits = 0;

    int GetModifiedDamage() override;
    void SetUnitSpecialStatusConditionModsTrueOrFalse() override;
    bool TryToDealDamageAndReturnTrueIfTargetDied(ObjectRef targetObject, engine::Vec2 impactForce1) override;
};
