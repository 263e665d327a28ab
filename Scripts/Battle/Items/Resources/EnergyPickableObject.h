#pragma once
#include "Battle/Items/Resources/ManuallyPickableResource.h"
#include "SoundAndMusic/SoundAndMusic.h"

// A loose lump of energy.
class EnergyPickableObject : public ManuallyPickableResource {
public:
    static int SpriteNumberForThisValue([[maybe_unused]] int value) { return value < 10 ? 0 : value < 20 ? 1 : 2; }

    void InitiateWhenDataIsFilled() override {
        thisResourceType = ResourceType::ENERGY;
        ManuallyPickableResource::InitiateWhenDataIsFilled();
    }
    void ShowCorrectSprite() override {
        if (itemData) ShowSpriteNumber(SpriteNumberForThisValue(itemData->currentHealth));
    }
    void ClickOnResource() override {
        if (!itemData) return;
        SoundAndMusic* sounds = SoundAndMusic::Instance();
        CollectForHuman(itemData->currentHealth, 0, ResourceType::ENERGY, sounds ? sounds->GemCollection : nullptr, 0.4f, 0.7f);
    }
};
