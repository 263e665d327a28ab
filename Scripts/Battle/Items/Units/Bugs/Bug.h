#pragma once
#include "Battle/Items/Units/Generic/FighterUnit.h"

// Bugs always go for the human player: the closest of the human's bases (a luring base first, a
// camouflaged one last), or the field centre when the human has none. Their death may win the battle.
class Bug : public FighterUnit {
public:
    void SwitchStateIfThereIsATargetBuilding() override;
    void FindWaypointAndSetWaypointInstruction() override;
    void DoThisWhenHealthIsZero() override;
    int GetPickableGemsNumberForThisUnit() override;
};
