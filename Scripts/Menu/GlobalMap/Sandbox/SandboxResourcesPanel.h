#pragma once
#include <array>

#include "Data/Enums.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// Free resources in a sandbox battle: each press gives the player 100 of one resource.
class SandboxResourcesPanel : public engine::Behaviour {
public:
    static constexpr int amountPerPress = 100;
    std::array<engine::Ref<engine::GameObject>, 4> arrayOfButtons;  // gems, water, ore, energy

    void PressEnergy() { GiveResourceAndShowTexnAboveThisButton(ResourceType::ENERGY, 3); }
    void PressOre() { GiveResourceAndShowTexnAboveThisButton(ResourceType::ORE, 2); }
    void PressWater() { GiveResourceAndShowTexnAboveThisButton(ResourceType::WATER, 1); }
    void PressCrystal() { GiveResourceAndShowTexnAboveThisButton(ResourceType::GEM, 0); }
    void GiveResourceAndShowTexnAboveThisButton(ResourceType resourceType, int butonNumber);
};
