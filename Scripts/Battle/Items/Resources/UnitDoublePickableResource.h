#pragma once
#include "Battle/Items/Resources/ManuallyPickableResource.h"
#include "SoundAndMusic/SoundAndMusic.h"

// A doubling the human can give to one unit.
class UnitDoublePickableResource : public ManuallyPickableResource {
public:
    static int SpriteNumberForThisValue([[maybe_unused]] int value) { return 18; }

    void InitiateWhenDataIsFilled() override {
        thisResourceType = ResourceType::UNIT_DOUBLE;
        ManuallyPickableResource::InitiateWhenDataIsFilled();
    }
    void ShowCorrectSprite() override {
        if (itemData) ShowSpriteNumber(SpriteNumberForThisValue(itemData->currentHealth));
    }
    void ClickOnResource() override {
        if (!itemData) return;
        SoundAndMusic* sounds = SoundAndMusic::Instance();
        CollectForHuman(1, 0, ResourceType::UNIT_DOUBLE, sounds ? sounds->UnitPromotionSound : nullptr, 1.f, 1.f);
    }
};
