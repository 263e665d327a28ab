#include "Battle/Items/Resources/GemFieldObject.h"

#include "Battle/Items/Buildings/Base/BaseScript.h"
#include "Data/BattleData.h"
#include "SoundAndMusic/SoundAndMusic.h"

bool GemFieldObject::HumanBaseHoldsThisArtifact(ArtifactType artifactType) {
    for (const auto& b : BattleData::GetBuildingList()) {
        engine::GameObject* g = b.get();
        BaseScript* base = g ? g->GetComponent<BaseScript>() : nullptr;
        if (!base || !base->baseData) continue;
        if (base->baseData->faction != BattleData::humanPlayerFaction) continue;
        if (base->baseData->HoldsThisArtifactInAUsedSlot(artifactType)) return true;
    }
    return false;
}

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
    const int bonus =
        HumanBaseHoldsThisArtifact(ArtifactType::GEM_MULTIPLIER) ? amount * 6 / 10 : 0;
    const ResourceType creditedAs =
        HumanBaseHoldsThisArtifact(ArtifactType::GEM_TO_ENERGY) ? ResourceType::ENERGY : ResourceType::GEM;
    SoundAndMusic* sounds = SoundAndMusic::Instance();
    CollectForHuman(amount, bonus, creditedAs, sounds ? sounds->GemCollection : nullptr, 1.f, 1.f);
}
