#pragma once
#include "Battle/Items/Resources/ManuallyPickableResource.h"
#include "SoundAndMusic/SoundAndMusic.h"

// A loose lump of ore.
class OrePickableObject : public ManuallyPickableResource {
public:
    static int SpriteNumberForThisValue([[maybe_unused]] int value) { return value <= 9 ? 3 : value < 20 ? 4 : 5; }

    void InitiateWhenDataIsFilled() override {
        thisResourceType = ResourceType::ORE;
        ManuallyPickableResource::InitiateWhenDataIsFilled();
    }
    void ShowCorrectSprite() override {
        if (itemData) ShowSpriteNumber(SpriteNumberForThisValue(itemData->currentHealth));
    }
    void ClickOnResource() override {
        if (!itemData) return;
        SoundAndMusic* sounds = SoundAndMusic::Instance();
        CollectForHuman(itemData->currentHealth, 0, ResourceType::ORE, sounds ? sounds->OreCollection : nullptr, 1.f, 1.f);
    }
};
