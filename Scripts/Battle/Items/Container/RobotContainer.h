#pragma once
#include "Battle/Items/Container/Container.h"
#include "Data/Enums.h"

// A crate of a squad of the human's own units, larger the later in the battle it is opened.
class RobotContainer : public Container {
public:
    void AddToListOfContainersAndRegister() override;
    void RemoveFromListOfContainers() override;
    void PlayContainerOpenSound() override;
    void ShowOpenContainerSpriteAndEffect() override;
    void GiveContainerBonus() override { GiveUnits(); }

    void GiveUnits();
    // A loader, attacker or defender of the human's faction, each as likely.
    static UnitType GetUnitType();
    // 5 early on, growing with the battle clock to 20 at 30 minutes.
    static int GetNumberOfNewUnitsDependingOnBattleTimeAndUnitType();
};
