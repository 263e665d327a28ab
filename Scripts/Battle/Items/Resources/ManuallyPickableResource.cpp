/*
 * Runs the life of a loose pickable, from its creation out of a template to its removal by a tap
 * or a merge. Creation fills the item record and then initialises, which enters the object in the
 * BattleData list for its type. Update plays the launch arc and lets the pickable drift toward a
 * neighbour from the same list until one absorbs the other. Tap and merge both raise
 * thisResourceWillDisappearOnThisFrame before DestroyResource, and the other steps test that flag
 * so that one amount is not counted twice.
 */
#include "Battle/Items/Resources/ManuallyPickableResource.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Battle/UI/ResourceRewardText.h"
#include "Battle/UI/SelectionBrackets.h"
#include "Data/BattleData.h"
#include "Data/ObjectPools.h"
#include "Data/PrefabsAndTextures.h"
#include "NamesHolder.h"
#include "SoundAndMusic/SoundObject.h"
#include "ZPositions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

using engine::Log;
using engine::Vec3;

namespace {
// Null covers both an object that is gone and one without the component, so callers need a single
// test.
ManuallyPickableResource* PickableOf(const engine::Ref<engine::GameObject>& ref) {
    engine::GameObject* g = ref.get();
    return g ? g->GetComponent<ManuallyPickableResource>() : nullptr;
}
}  // namespace

// The enum value is the index into the array of lists. A type beyond the array gives null, and a
// negative value would wrap to a huge size_t and fail the same test, so callers must check the
// result.
std::vector<engine::Ref<engine::GameObject>>* ManuallyPickableResource::ListOfMyKind() {
    auto& lists = BattleData::arrayOfListsOfManuallyPickableResources;
    const auto kind = static_cast<std::size_t>(thisResourceType);
    if (kind >= lists.size()) return nullptr;
    return &lists[kind];
}

// --- creation ------------------------------------------------------------------------------------

ManuallyPickableResource* ManuallyPickableResource::CreatePickableResourceFromItsTemplate(
    ResourceType resourceType, int value, Vec3 localPos, bool showFlyingFromtargetAnimation) {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    const engine::Template* prefab = catalogue ? catalogue->GetPickableResourcePrefab(resourceType) : nullptr;
    if (!prefab) return nullptr;
    engine::GameObject* g =
        engine::Templates::Instantiate(prefab, NamesHolder::Get(&NamesHolder::battleScreenMiscHolder));
    if (!g) return nullptr;
    g->transform().SetLocalPosition(localPos);
    auto* pickable = g->GetComponent<ManuallyPickableResource>();
    if (!pickable) {
        Log::Write("ERROR! pickable resource template without ManuallyPickableResource, type " +
                   ToString(resourceType));
        // The instance already exists at this point, so it has to be removed before reporting
        // failure.
        engine::Destroy(g);
        return nullptr;
    }
    pickable->CreatePickableResourceWithThisValue(resourceType, value, localPos,
                                                  showFlyingFromtargetAnimation);
    return pickable;
}

void ManuallyPickableResource::CreatePickableResourceWithThisValue(ResourceType resourceType, int value,
                                                                   Vec3 localPos,
                                                                   bool showFlyingFromtargetAnimation) {
    if (!itemData) CreateItemDataAndSetItToDefaultValues();
    showFlyingFromTargetAnimation = showFlyingFromtargetAnimation;
    thisResourceType = resourceType;
    // A tiny depth spread so that pickables lying on each other do not flicker.
    itemData->SetCurrentLocalPos({localPos.x, localPos.y, engine::Random::value() / 10000.f - 0.5f});
    itemData->currentHealth = value;
    // Comes last because it reads the type, the amount and the animation flag set above.
    // GemFieldObject and SimplePickableResource overwrite the type with their own here, so the
    // prefab's class decides the kind in the end.
    InitiateWhenDataIsFilled();
}

void ManuallyPickableResource::AssignParentObjectAtStart() {
    if (engine::GameObject* holder = NamesHolder::Get(&NamesHolder::battleScreenPickableResourcesHolder))
        gameObject()->transform().SetParent(holder, false);
}

void ManuallyPickableResource::InitiateWhenDataIsFilled() {
    Item::InitiateWhenDataIsFilled();
    if (!itemData) return;
    itemData->resourceType = thisResourceType;
    ShowCorrectSprite();
    if (auto* list = ListOfMyKind()) {
        engine::Ref<engine::GameObject> self = gameObject();
        // Initialising the same object again must not list it twice.
        if (std::find(list->begin(), list->end(), self) == list->end()) list->push_back(self);
    } else {
        Log::Write("ERROR! no list of pickable resources for type " + ToString(thisResourceType));
    }
    targetPickableResource = nullptr;
    // The random delay of up to 20 spreads the searches of pickables made together, so they do not
    // all scan the list on one frame.
    timeToCheckIfThereArePickableResourcesOfTheSameTypeNearby =
        BattleData::timeSinceRoundStart + 20.f * engine::Random::value();
    // Brackets from an earlier initialisation are kept, not stacked.
    if (!selectionBrackets) {
        PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
        const engine::Template* prefab = catalogue ? catalogue->GetSelectionBracketPrefab() : nullptr;
        if (engine::GameObject* brackets =
                prefab ? engine::Templates::Instantiate(prefab, gameObject()) : nullptr) {
            brackets->transform().SetLocalPosition({0, 0, -1});
            selectionBrackets = SelectionBrackets::ShowOn(brackets, 0.5f, 0.5f, true);
        }
    }
    thisResourceWillDisappearOnThisFrame = false;
    if (showFlyingFromTargetAnimation) {
        flyingAnimationISShowing = true;
        verticalAcceleration = 0;
        verticalSpeed = static_cast<float>(engine::Random::Range(10, 16));
        horisontalSpeed = static_cast<float>(engine::Random::Range(1, 6));
        // Half of the launches go left and half go right.
        if (engine::Random::value() < 0.5f) horisontalSpeed = -horisontalSpeed;
        timeSpentShowingAnimation = 0;
        timeToStopAnimation = engine::Random::Range(0.31f, 0.59f);
    }
}

// --- per frame -----------------------------------------------------------------------------------

void ManuallyPickableResource::Update() {
    Item::Update();
    // Once merged or collected, the pickable must not move or merge again while its object still
    // exists.
    if (!isInitiated || thisResourceWillDisappearOnThisFrame) return;
    const float dt = engine::Time::deltaTime;
    if (flyingAnimationISShowing) ShowFlyingAnimation(dt);
    // While a target exists the timer is ignored. If the target vanishes, the search resumes when
    // the stored time has passed, which may be on the next frame.
    if (targetPickableResource.get()) {
        MoveToTargetPickableResourceAndMergeIfClose();
    } else if (timeToCheckIfThereArePickableResourcesOfTheSameTypeNearby < BattleData::timeSinceRoundStart) {
        timeToCheckIfThereArePickableResourcesOfTheSameTypeNearby =
            BattleData::timeSinceRoundStart + 20.f * engine::Random::value();
        SearchForTargetResource();
    }
}

void ManuallyPickableResource::ShowFlyingAnimation(float dt) {
    timeSpentShowingAnimation += dt;
    if (timeSpentShowingAnimation > timeToStopAnimation) {
        flyingAnimationISShowing = false;
        return;
    }
    // The acceleration itself grows with time, so speed falls by roughly 150 * t * t. A launch at
    // 10 turns downward after about 0.26, and by 0.5 it would be past the limit of -25, where it
    // is held.
    verticalAcceleration -= 300.f * dt;
    verticalSpeed = std::max(-25.f, verticalSpeed + verticalAcceleration * dt);
    engine::Transform& t = gameObject()->transform();
    Vec3 p = t.localPosition();
    p.x += horisontalSpeed * dt;
    p.y += verticalSpeed * dt;
    t.SetLocalPosition(p);
    // The record follows the transform, so the stored position matches what is on screen.
    itemData->SetCurrentLocalPos(p);
}

void ManuallyPickableResource::SearchForTargetResource() {
    targetPickableResource = nullptr;
    auto* list = ListOfMyKind();
    if (!list) return;
    const Vec3 here = gameObject()->transform().localPosition();
    // Starting from the search limit means a neighbour at 20 or farther is not taken. The strict
    // comparison below keeps the earlier list entry on a tie.
    float best = mergeSearchDistance;
    for (const auto& other : *list) {
        ManuallyPickableResource* p = PickableOf(other);
        // The list holds this object too, and it would win at distance 0 without the test.
        // Pickables about to vanish are skipped because an amount added to them would be lost.
        if (!p || p == this || p->thisResourceWillDisappearOnThisFrame) continue;
        const float d = (p->gameObject()->transform().localPosition() - here).Magnitude();
        if (d < best) {
            best = d;
            targetPickableResource = other;
        }
    }
}

void ManuallyPickableResource::MoveToTargetPickableResourceAndMergeIfClose() {
    ManuallyPickableResource* target = PickableOf(targetPickableResource);
    if (!target) {
        targetPickableResource = nullptr;
        return;
    }
    engine::Transform& t = gameObject()->transform();
    const Vec3 here = t.localPosition();
    const Vec3 there = target->gameObject()->transform().localPosition();
    const Vec3 toTarget = there - here;
    const float distance = toTarget.Magnitude();
    // Two pickables can target each other, in which case both drift and the gap closes at twice
    // driftSpeed.
    if (distance < mergeDistance) {
        MergeWithTargetPickableResource();
        return;
    }
    // The cap prevents overshooting the target. Distance is at least mergeDistance here, so the
    // division cannot meet zero. With distance 4 and a frame of 0.05 the step is 0.1, a fortieth
    // of the way.
    const float step = std::min(distance, driftSpeed * engine::Time::deltaTime);
    const Vec3 p = here + toTarget * (step / distance);
    t.SetLocalPosition(p);
    itemData->SetCurrentLocalPos(p);
}

void ManuallyPickableResource::MergeWithTargetPickableResource() {
    ManuallyPickableResource* target = PickableOf(targetPickableResource);
    if (!target) {
        targetPickableResource = nullptr;
        return;
    }
    // With mutual targets, the first to update gives its amount away and is flagged. Without this
    // test the second would pour the sum back into the vanishing one and both would be lost.
    if (target->thisResourceWillDisappearOnThisFrame) return;
    target->itemData->currentHealth += itemData->currentHealth;
    // The larger amount can cross a sprite threshold: gems of 7 and 5 become 12, which moves from
    // frame 9 to frame 10.
    target->ShowCorrectSprite();
    if (engine::Animation* a = target->animation1.get()) a->Play("ShowSize12");
    thisResourceWillDisappearOnThisFrame = true;
    DestroyResource();
}

// --- collecting ----------------------------------------------------------------------------------

void ManuallyPickableResource::ShowSpriteNumber(int frame) {
    engine::SpriteRenderer* renderer = resourceSpriteRenderer.get();
    if (!renderer) return;
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    if (!catalogue) return;
    if (auto sprite =
            catalogue->GetFrameOfThisSpriteArray(PrefabsAndTextures::Paths::pickableResourceSheet, frame))
        renderer->sprite = sprite;
}

// Amount and bonus are credited as one sum, 25 and 15 as 40, while the bonus also goes separately
// to the reward text. creditedAs affects only the credit and the text; the list entry is still
// found through thisResourceType.
void ManuallyPickableResource::CollectForHuman(int amount, int bonus, ResourceType creditedAs,
                                               SoundObject* sound, float volume, float pitch) {
    // A second tap before the object is gone must not pay twice.
    if (thisResourceWillDisappearOnThisFrame || !itemData) return;
    thisResourceWillDisappearOnThisFrame = true;
    if (sound) sound->PlayAttachedSound(volume, pitch);
    BattleData::ChangeResourceByThisAmount(amount + bonus, creditedAs, BattleData::humanPlayerFaction);
    // The text reads this pickable's position and record, so it must come before the removal.
    ShowRewardText(bonus, creditedAs);
    DestroyResource();
}

void ManuallyPickableResource::ShowRewardText(int additionalResource, ResourceType resourceType) {
    ObjectPools* pools = ObjectPools::Instance();
    engine::GameObject* text = pools ? pools->GetResourceRewardFromQueue() : nullptr;
    // With no pooled text available the reward is simply not displayed; the credit has already
    // been made.
    if (!text) return;
    if (engine::GameObject* holder = NamesHolder::Get(&NamesHolder::battleScreenItemsHolder))
        text->transform().SetParent(holder, false);
    const Vec3 p = gameObject()->transform().localPosition();
    text->transform().SetLocalPosition({p.x, p.y + 1.f, ZPositions::damageTexts});
    text->transform().SetLocalScale({1, 1, 1});
    // A gem holding 25 with a bonus of 15 reads "25+15"; without a bonus it reads "25".
    std::string words = std::to_string(itemData->currentHealth);
    if (additionalResource > 0) words += "+" + std::to_string(additionalResource);
    ResourceRewardText::ShowOn(text, words, resourceType);
}

// Leaves the list before the object is destroyed, so later searches do not meet it. This works
// only while thisResourceType is still the type it was listed under.
void ManuallyPickableResource::DestroyResource() {
    if (auto* list = ListOfMyKind()) {
        engine::Ref<engine::GameObject> self = gameObject();
        list->erase(std::remove(list->begin(), list->end(), self), list->end());
    }
    engine::Destroy(gameObject());
}
