/*
 * Strikes units near a base on a one-second beat and keeps a glow under that base. Initiate1
 * stores the base and builds the glow. Until it has run, Update has no parentBase and does
 * nothing. From then on Update calls CheckForNewTargets, which filters the base's closestUnits by
 * reach, visibility and faction and passes each match to TryToDealLightningDamageToThisUnit. That
 * method works out the damage and shows the hit.
 */
#include "Battle/Items/Buildings/Turrets/LightningField.h"

#include <cmath>

#include "Battle/Artifacts/ArtifactStaticData.h"
#include "Battle/Items/Buildings/Base/BaseScript.h"
#include "Battle/Items/Units/Generic/Unit.h"
#include "Battle/Items/Units/MovementAndSprites/Sprites/UnitSprites.h"
#include "Data/BattleData.h"
#include "Data/PrefabsAndTextures.h"
#include "SoundAndMusic/SoundAndMusic.h"
#include "VFX/LightningController.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

void LightningField::Initiate1(BaseScript* base) {
    parentBase = base;
    // parentBase is set before this test, so a repeated call still changes the base but never adds
    // a second glow.
    if (lightEffectAroundBase.get() || !base) return;
    if (PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance())
        whiteCircleSprite = catalogue->GetThisSprite(PrefabsAndTextures::Paths::whiteCircleGradientTexture);
    engine::GameObject* glow = engine::GameObject::Create("LightningFieldGlow", base->gameObject());
    glow->transform().SetLocalPosition({0, 0, 0.99f});
    glow->transform().SetLocalScale({1.4f, 1.4f, 1});
    auto* sprite = glow->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = whiteCircleSprite;
    sprite->color = glowColor;
    lightEffectAroundBase = glow;
}

void LightningField::DestroyLightningEffectAroundBase() {
    if (engine::GameObject* glow = lightEffectAroundBase.get()) engine::Destroy(glow);
    // Clearing the reference lets a later Initiate1 build a new glow.
    lightEffectAroundBase = nullptr;
}

float LightningField::GetReachOfThisBase(const BaseScript* base) {
    // Not asked of a missing base: the artifact query would log it, and no base has no reach.
    if (!base) return lightningRange;
    return ArtifactStaticData::TrueIfThisBaseHasThisArtifact(base, ArtifactType::LIGHTNING_FIELD)
               ? rangeWhileTheBaseCarriesTheField
               : lightningRange;
}

void LightningField::Update() {
    if (!parentBase.get() || !BattleData::battleIsActive) return;
    const double now = engine::Time::time;
    if (now <= timeToCheckForNewTargets) return;
    // The next check is counted from now, not from the missed due time, so a long frame brings one
    // check and no burst of catch-up strikes.
    timeToCheckForNewTargets = static_cast<float>(now + 1.0);
    CheckForNewTargets();
}

void LightningField::CheckForNewTargets() {
    BaseScript* base = parentBase.get();
    ClosestUnitsFinder* finder = base ? base->closestUnits.get() : nullptr;
    if (!finder) return;
    const float reach = GetReachOfThisBase(base);
    // A copy: a strike may change the battle's lists.
    const auto near = finder->dictionaryOfUnitsSortedByDistance;
    for (const auto& [ref, distance] : near) {
        if (!(distance < reach)) continue;
        engine::GameObject* g = ref.get();
        Unit* unit = g ? g->GetComponent<Unit>() : nullptr;
        if (!unit || !unit->itemData || !unit->itemData->isCurrentlyVisibleByPlayer) continue;
        if (unit->itemData->faction == BattleData::humanPlayerFaction) continue;
        TryToDealLightningDamageToThisUnit(unit);
    }
}

void LightningField::TryToDealLightningDamageToThisUnit(Unit* unit) {
    BaseScript* base = parentBase.get();
    if (!unit || !unit->itemData || !base) return;
    const float keep =
        ArtifactStaticData::TrueIfThisBaseHasThisArtifact(base, ArtifactType::WRENCH) ? 0.7f : 0.8f;
    // Only health above the kept share is taken, with the fraction cut off. With 11 of 12 health
    // and 0.8 kept, 11 - 9.6 = 1.4 gives 1 damage. The next check finds 0.4, which becomes 0, and
    // the unit is left alone without bolt or sound.
    const int damage = static_cast<int>(std::trunc(static_cast<float>(unit->itemData->currentHealth) -
                                                   keep * static_cast<float>(unit->itemData->maxHealth)));
    if (damage <= 0) return;
    unit->TryToTakeDamageAndReturnTrueIfDied(damage, nullptr, {0, 0}, 0);
    UnitSprites* sprites =
        unit->unitSprites ? unit->unitSprites : unit->gameObject()->GetComponentInChildren<UnitSprites>();
    if (sprites) sprites->ShowDamageAnimation();
    if (LightningController* lightning = LightningController::Instance())
        lightning->FireLightningsFromHereToHere(base->gameObject()->transform().position(),
                                                unit->gameObject()->transform().position(), 1);
    if (SoundAndMusic* s = SoundAndMusic::Instance(); s && s->TeslaShot)
        s->TeslaShot->PlayAttachedSound(base->TrueIfItemIsInFocus() ? 0.7f : 0.25f, 1);
}
