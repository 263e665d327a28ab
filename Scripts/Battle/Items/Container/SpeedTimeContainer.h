#pragma once
#include "Battle/Items/Container/Container.h"

// A minute of double game speed; crates opened while it runs add their minutes.
class SpeedTimeContainer : public Container {
public:
    static constexpr float secondsOfDoubleSpeed = 60;

    void AddToListOfContainersAndRegister() override;
    void RemoveFromListOfContainers() override;
    void PlayContainerOpenSound() override;
    void GiveContainerBonus() override;
};
