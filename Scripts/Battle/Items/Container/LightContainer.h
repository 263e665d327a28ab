#pragma once
#include "Battle/Items/Container/Container.h"

// Opens into a spreading light that clears the clouds within 10 tiles; no other bonus.
class LightContainer : public Container {
public:
    static constexpr int cloudUncoveringRadius = 10;

    void DiscoverCloudSells() override { DiscoverCloudSellsWithinThisRadius(cloudUncoveringRadius); }
    void AddToListOfContainersAndRegister() override;
    void RemoveFromListOfContainers() override;
    void PlayContainerOpenSound() override;
    void ShowOpenContainerSpriteAndEffect() override;
};
