/*
 * Ties a sprite component to its unit, puts frames of the sheet on the renderer, tints it and runs
 * the size pulse. InitiateSpritesOfThisUnit is the way in: it fills the links, has the kind load
 * its sheet and then asks for the frame that fits the state, and each step relies on the one
 * before. A pulse only stores a peak factor and restarts a timer; Update turns these into a scale
 * frame by frame.
 */
#include "Battle/Items/Units/MovementAndSprites/Sprites/UnitSprites.h"

#include <cmath>

#include "Battle/Items/Units/Generic/Unit.h"
#include "Data/ColorStaticData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace {
// In seconds: a pulse peaks at 0.07 and is back to normal size at 0.3.
constexpr float swellTime = 0.07f;
constexpr float settleTime = 0.23f;
// Peak sizes as factors of visualScale: above 1 swells the unit, below 1 shrinks it.
constexpr float appearCoefficient = 1.5f;
constexpr float damageCoefficient = 0.3f;
}  // namespace

void UnitSprites::FillDataWhenCreatingUnit(Unit* thisUnit1) {
    unitScript = thisUnit1;
    unitData = thisUnit1 ? thisUnit1->unitData : nullptr;
    unitSpriteTransform = &transform();
    unitSpriteRenderer = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
}

void UnitSprites::InitiateSpritesOfThisUnit(Unit* unit) {
    if (!unit) return;
    UnitSprites* sprites = unit->gameObject()->GetComponent<UnitSprites>();
    if (!sprites) sprites = unit->gameObject()->GetComponentInChildren<UnitSprites>(true);
    // Stored even when nothing was found, so that the unit holds null and not an earlier pointer.
    unit->unitSprites = sprites;
    if (!sprites) return;
    sprites->FillDataWhenCreatingUnit(unit);
    sprites->LoadSpriteArrayWhenCreatingUnit(unit->unitData);
    sprites->ShowCorrectSpriteDependingOnState();
}

void UnitSprites::ShowFrame(int index) {
    if (!spriteArray || !unitSpriteRenderer) return;
    if (index < 0 || index >= static_cast<int>(spriteArray->size())) {
        if (!reportedBadFrame)
            engine::Log::Write("ERROR! sprite frame " + std::to_string(index) + " is outside the sheet of " +
                               gameObject()->name() + " (" + std::to_string(spriteArray->size()) +
                               " frames)");
        reportedBadFrame = true;
        return;
    }
    unitSpriteRenderer->sprite = (*spriteArray)[static_cast<std::size_t>(index)];
    // Reached only after the renderer got its new sprite, so a rejected index leaves the number
    // matching the picture.
    shownFrame = index;
}

bool UnitSprites::UnitCarriesResource() const {
    return unitData && unitData->resourceStoredCurrently > 0;
}

bool UnitSprites::UnitIsAttacking() const {
    if (!unitData) return false;
    const UnitState s = unitData->unitState();
    return s == UnitState::ATTACKING_ENEMY_UNIT || s == UnitState::ATTACKING_ENEMY_BUILDING;
}

// A new pulse replaces a running one from its start; the two do not add up.
void UnitSprites::StartPulse(float coefficient) {
    midCoef = coefficient;
    animationTimer = 0;
    shouldShowAnimation = true;
}

void UnitSprites::ShowAppearAnimation() {
    StartPulse(appearCoefficient);
}
void UnitSprites::ShowDamageAnimation() {
    StartPulse(damageCoefficient);
}

void UnitSprites::ChangeColorToFrozen() {
    if (unitSpriteRenderer) unitSpriteRenderer->color = ColorStaticData::GetColorFromString("#00aeff");
}

void UnitSprites::ChanceColorToNormal() {
    if (unitSpriteRenderer) unitSpriteRenderer->color = engine::Color::White();
}

void UnitSprites::Update() {
    if (!shouldShowAnimation || !unitSpriteTransform || !unitData) return;
    animationTimer += engine::Time::deltaTime;
    const float s = unitData->visualScale;
    float size = s;
    if (animationTimer < swellTime) {
        // Goes from 1 to midCoef: halfway through the swell with midCoef 1.5 the factor is 1.25.
        size = s * (1 + (midCoef - 1) * animationTimer / swellTime);
    } else if (animationTimer <= swellTime + settleTime) {
        // Goes back from midCoef to 1: halfway through the settling with midCoef 0.3 the factor is
        // 0.65.
        size = s * (midCoef + (1 - midCoef) * (animationTimer - swellTime) / settleTime);
    } else {
        // The size is still the plain scale here, so the last step lands exactly on it, however
        // late the frame comes.
        shouldShowAnimation = false;
    }
    // A mirrored bug keeps its mirror through the pulse.
    const engine::Vec3 old = unitSpriteTransform->localScale();
    unitSpriteTransform->SetLocalScale({std::copysign(size, old.x), size, old.z});
}
