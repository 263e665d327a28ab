#pragma once
#include "Battle/Items/Resources/ManuallyPickableResource.h"
#include "SoundAndMusic/SoundAndMusic.h"

// The pickable kinds that differ only in their type, their sprite for an amount, what a tap credits
// and the sound it makes.
class SimplePickableResource : public ManuallyPickableResource {
public:
    void InitiateWhenDataIsFilled() override {
        thisResourceType = type_;
        ManuallyPickableResource::InitiateWhenDataIsFilled();
    }
    void ShowCorrectSprite() override {
        if (itemData) ShowSpriteNumber(SpriteNumber(itemData->currentHealth));
    }
    void ClickOnResource() override {
        if (!itemData) return;
        SoundAndMusic* sounds = SoundAndMusic::Instance();
        CollectForHuman(collectsOne_ ? 1 : itemData->currentHealth, 0, type_,
                        sounds ? sounds->*sound_ : nullptr, volume_, pitch_);
    }

protected:
    using Sound = SoundObject* SoundAndMusic::*;
    // collectsOne: a tap credits one (the promotions), otherwise the amount the pickable holds.
    SimplePickableResource(ResourceType type, Sound sound, float volume, float pitch, bool collectsOne)
        : type_(type), sound_(sound), volume_(volume), pitch_(pitch), collectsOne_(collectsOne) {}
    virtual int SpriteNumber(int value) const = 0;

private:
    ResourceType type_;
    Sound sound_;
    float volume_, pitch_;
    bool collectsOne_;
};
