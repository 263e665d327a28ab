#pragma once
#include "Battle/Items/Resources/ManuallyPickableResource.h"
#include "SoundAndMusic/SoundAndMusic.h"

// A loose drop of water.
class WaterPickableObject : public ManuallyPickableResource {
public:
    static int SpriteNumberForThisValue([[maybe_unused]] int value) { return value < 10 ? 6 : value < 20 ? 7 : 8; }

    void InitiateWhenDataIsFilled() override {
        thisResourceType = ResourceType::WATER;
        ManuallyPickableResource::InitiateWhenDataIsFilled();
    }
    void ShowCorrectSprite() override {
        if (itemData) ShowSpriteNumber(SpriteNumberForThisValue(itemData->currentHealth));
    }
    void ClickOnResource() override {
        if (!itemData) return;
        SoundAndMusic* sounds = SoundAndMusic::Instance();
        CollectForHuman(itemData->currentHealth, 0, ResourceType::WATER, sounds ? sounds->WaterCollection : nullptr, 1.f, 1.5f);
    }
};
