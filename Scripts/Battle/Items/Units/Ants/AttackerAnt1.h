#pragma once
#include "Battle/Items/Units/Ants/AttackerAnt.h"

// Tougher and harder-hitting after every upgrade, but it lives only for its target: once the target
// building it had is gone, it dies.
class AttackerAnt1 : public AttackerAnt {
public:
    bool targetBaseOnThePreviousFrameHasExisted = false;

    void Update() override;
    void UpdateUnitLevelAndUnitParameters() override;
    void DieIfTargetBaseIsDead();
};
