/*
 * Gives the gem its type, sprite and payout. The type is set before the base initialisation, which
 * uses it to choose the list the gem joins.
 */
#include "Battle/Items/Resources/GemFieldObject.h"

#include "Battle/Artifacts/ArtifactStaticData.h"
#include "SoundAndMusic/SoundAndMusic.h"

void GemFieldObject::InitiateWhenDataIsFilled() {
    thisResourceType = ResourceType::GEM;
    ManuallyPickableResource::InitiateWhenDataIsFilled();
}

void GemFieldObject::ShowCorrectSprite() {
    if (itemData) ShowSpriteNumber(SpriteNumberForThisValue(itemData->currentHealth));
}

void GemFieldObject::ClickOnResource() {
    if (!itemData) return;
    const int amount = itemData->currentHealth;
    // Integer division drops the fraction: 25 gems bring 25 * 6 / 10 = 15 extra, a single gem
    // brings none. The bonus is worked out from the gem amount even when the credit goes to
    // energy.
    const int bonus =
        ArtifactStaticData::ThisArtifactIsCurrentlyUsed(ArtifactType::GEM_MULTIPLIER) ? amount * 6 / 10 : 0;
    const ResourceType creditedAs =
        ArtifactStaticData::ThisArtifactIsCurrentlyUsed(ArtifactType::GEM_TO_ENERGY) ? ResourceType::ENERGY
                                                                                     : ResourceType::GEM;
    SoundAndMusic* sounds = SoundAndMusic::Instance();
    CollectForHuman(amount, bonus, creditedAs, sounds ? sounds->GemCollection : nullptr, 1.f, 1.f);
}
