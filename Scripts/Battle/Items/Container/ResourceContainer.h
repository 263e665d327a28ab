#pragma once
#include "Battle/Items/Container/Container.h"
#include "Data/Enums.h"

// A crate of the human's second resource (most often) or of energy.
class ResourceContainer : public Container {
public:
    static constexpr float chanceOfTheSecondResource = 0.6f;

    void AddToListOfContainersAndRegister() override;
    void RemoveFromListOfContainers() override;
    void PlayContainerOpenSound() override;
    void ShowOpenContainerSpriteAndEffect() override;
    void GiveContainerBonus() override;

    // Credits the human and shows the amount rising a tile above the crate.
    void GiveResource(ResourceType resourceType, int amount);
};
