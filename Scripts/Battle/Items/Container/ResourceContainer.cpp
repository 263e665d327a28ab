/*
 * Rewards the human player with one resource per opened crate. GiveContainerBonus draws the kind
 * and the amount, then GiveResource shows the floating text and credits the player.
 */
#include "Battle/Items/Container/ResourceContainer.h"

#include <string>

#include "Battle/UI/ResourceRewardText.h"
#include "Data/BattleData.h"
#include "Data/ObjectPools.h"
#include "Data/PrefabsAndTextures.h"
#include "NamesHolder.h"
#include "SoundAndMusic/SoundAndMusic.h"
#include "ZPositions.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"

void ResourceContainer::AddToListOfContainersAndRegister() {
    AddToThisList(BattleData::listOfResourceContainers);
}

void ResourceContainer::RemoveFromListOfContainers() {
    RemoveFromThisList(BattleData::listOfResourceContainers);
}

void ResourceContainer::PlayContainerOpenSound() {
    PlayThisSound(&SoundAndMusic::ContainerOpen);
}

void ResourceContainer::ShowOpenContainerSpriteAndEffect() {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    if (containerSpriteRenderer && catalogue)
        containerSpriteRenderer->sprite = catalogue->GetResourceContainerOpenedSprite();
}

void ResourceContainer::GiveContainerBonus() {
    // A draw of 0.45 gives the second resource and a draw of 0.8 gives energy.
    if (engine::Random::value() < chanceOfTheSecondResource) {
        // Any faction other than ANT receives ore.
        const ResourceType second =
            BattleData::humanPlayerFaction == Faction::ANT ? ResourceType::WATER : ResourceType::ORE;
        // The upper bound is excluded, so this yields 3 to 6; the energy branch likewise yields 2
        // to 9.
        GiveResource(second, engine::Random::Range(3, 7));
    } else {
        GiveResource(ResourceType::ENERGY, engine::Random::Range(2, 10));
    }
}

void ResourceContainer::GiveResource(ResourceType resourceType, int amount) {
    ObjectPools* pools = ObjectPools::Instance();
    if (engine::GameObject* text = pools ? pools->GetResourceRewardFromQueue() : nullptr) {
        // Parenting comes before the position, which is local to the holder.
        if (engine::GameObject* holder = NamesHolder::Get(&NamesHolder::battleScreenItemsHolder))
            text->transform().SetParent(holder, false);
        const engine::Vec3 p = gameObject()->transform().localPosition();
        text->transform().SetLocalPosition({p.x, p.y + 1, ZPositions::damageTexts});
        // A pooled text may still carry the scale of its last use.
        text->transform().SetLocalScale({1, 1, 1});
        if (auto* reward = text->GetComponent<ResourceRewardText>())
            reward->ShowRewardFloatingTextWithResourceSprite(std::to_string(amount), resourceType);
    }
    // Stands outside the text branch, so the credit is given even when no pool or text object is
    // available.
    BattleData::ChangeResourceByThisAmount(amount, resourceType, BattleData::humanPlayerFaction);
}
