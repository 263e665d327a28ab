/*
 * Keeps a sign near the screen's edge that points at an item out of view. Initiate binds the
 * target, and Update then decides on visibility, places and turns the sign, and colours it by hit
 * flash and health. The sign destroys itself when its target is gone. Target positions are
 * measured from the world's origin, so the code relies on the screen's centre lying there.
 */
#include "Battle/UI/SignsToObjects/SignToItem.h"

#include <algorithm>
#include <cmath>

#include "Battle/BattleInputAndMapMovementAndZoom.h"
#include "Battle/Items/Item.h"
#include "Camera/ScreenParameters.h"
#include "Data/BattleData.h"
#include "HelperMethods.h"
#include "NamesHolder.h"
#include "ZPositions.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

void SignToItem::Initiate(engine::GameObject* target) {
    if (!target) {
        engine::Log::Write("ERROR! sign target object is null");
        return;
    }
    if (engine::GameObject* holder = NamesHolder::Get(&NamesHolder::battleScreenItemsSignsHolder))
        transform().SetParent(holder, false);
    hitEffectColor = {1, 0, 0, 1};
    SetPartsShown(true);
    targetItem = target;
    Item* item = target->GetComponent<Item>();
    targetItemScript = item;
    if (item && item->itemData) objectFaction = item->itemData->faction;
    battleScreenBuildingUIPanel = NamesHolder::Get(&NamesHolder::battleScreenBuildingUIPanel);
    // Any value above 1 means that no flash is running, so the sign starts in its plain colour and
    // is ready for a first hit.
    hitAnimationTimer = 2;
}

// Only the holder of the visible parts is switched. The sign's own object stays active, so Update
// can show it again.
void SignToItem::SetPartsShown(bool shown) {
    if (partsShown == shown) return;
    partsShown = shown;
    if (engine::GameObject* holder = componentsHolder.get()) holder->SetActive(shown);
}

// The half unit brings the sign up slightly before the target's centre reaches the side border:
// with a border at 10 it shows beyond 9.5.
bool SignToItem::SignShouldBeShown(engine::Vec3 targetPos) const {
    return std::fabs(targetPos.x) >
               ScreenParameters::distanceFromTheCenterOfTheScreenToTheRightOrLeftBorder() - 0.5f ||
           std::fabs(targetPos.y) >
               ScreenParameters::distanceFromTheCenterOfTheScreenToTheBottomOfSafeAreaInWorldPoints();
}

// Takes a direction of length 1 and stretches it to the screen's half sizes less a margin, so
// signs lie on a curve and not along the straight border. With the side at 10, the top at 15 and
// direction (0.6, 0.8), the sign lands at (5.1, 8).
void SignToItem::PlaceSignObject(engine::Vec3 d, engine::Vec3 targetPos) {
    const float side = ScreenParameters::distanceFromTheCenterOfTheScreenToTheRightOrLeftBorder();
    float y = 0;
    if (d.y >= 0) {
        y = d.y * (ScreenParameters::distanceFromTheCenterOfTheScreenToTheTopOfSafeAreaInWorldPoints() - 5);
    } else {
        engine::GameObject* panel = battleScreenBuildingUIPanel.get();
        // The larger margin lifts the sign clear of the building panel while that is open.
        const float margin = panel && panel->activeInHierarchy() ? 7.f : 1.5f;
        y = d.y *
            (ScreenParameters::distanceFromTheCenterOfTheScreenToTheBottomOfSafeAreaInWorldPoints() - margin);
    }
    // The small share of the target's y in the depth gives signs of targets at different heights
    // different depths.
    transform().SetPosition({d.x * (side - 1.5f), y, targetPos.y / 6400.f + ZPositions::signToBaseZ});
    // The scale is the inverse of the zoom: zoom 2 gives 0.5. The lower limit prevents a division
    // by zero.
    const float s = 1 / std::max(BattleData::Zoom(), 0.0001f);
    transform().SetLocalScale({s, s, 1});
}

void SignToItem::RotateSignTowardsObject(engine::Vec3 d) {
    if (!rotatingSpriteObjectTransform) return;
    const float angle = HelperMethods::TransformDirectionToDegreesClockWise({d.x, d.y});
    rotatingSpriteObjectTransform->SetLocalEulerAngles({0, 0, -angle});
}

void SignToItem::ChangeSignColorDependingOnCoefficients() {
    const float t = hitAnimationTimer;
    // The flash rises and falls in a straight line: 0.5 of the hit colour at time 0.25, all of it
    // at 0.5, back to half at 0.75 and none from 1 on. Alpha stays that of the target colour.
    const float k = t <= 0.5f ? 2 * t : t < 1 ? 2 * (1 - t) : 0;
    const engine::Color c{targetColor.r + (hitEffectColor.r - targetColor.r) * k,
                          targetColor.g + (hitEffectColor.g - targetColor.g) * k,
                          targetColor.b + (hitEffectColor.b - targetColor.b) * k, targetColor.a};
    if (rotatingSpriteRenderer) rotatingSpriteRenderer->color = c;
    if (nonRotatingSpriteRenderer) nonRotatingSpriteRenderer->color = c;
}

void SignToItem::SetColorAndOpacityOfSignBody(float distance) {
    (void)distance;
    ChangeSignColorDependingOnCoefficients();
}

void SignToItem::SetNumberColorAccordingToItemHealth() {
    Item* item = targetItemScript.get();
    if (!numberTextMesh || !item || !item->itemData) return;
    // Green and blue follow the health, so the number goes from almost white at full health
    // through pink at half to pure red at zero. The added 0.1 keeps a maximum of zero from
    // dividing by zero.
    const float h = std::clamp(static_cast<float>(item->itemData->currentHealth) /
                                   (static_cast<float>(item->itemData->maxHealth) + 0.1f),
                               0.f, 1.f);
    numberTextMesh->color = {1, h, h, 1};
}

void SignToItem::ClickOnThisSign() {
    NamesHolder* names = NamesHolder::Instance();
    if (BattleInputAndMapMovementAndZoom* input =
            names ? names->battleInputAndMapMovementAndZoom.get() : nullptr)
        input->StartMovingCameraToThisTargetObject(targetItem.get());
}

void SignToItem::ShowHitAnimation(engine::Color effectColor) {
    // The colour is taken even during a flash, so a running flash goes on in the colour of the
    // latest hit.
    hitEffectColor = effectColor;
    // A hit during the flash does not restart it.
    if (hitAnimationTimer > 1) hitAnimationTimer = 0;
}

void SignToItem::Update() {
    engine::GameObject* target = targetItem.get();
    if (!target) {
        engine::Destroy(gameObject());
        return;
    }
    // The divisor grows with the battle's speed: the flash takes 1.1 seconds of frame time at
    // speed 1 and 2.1 at speed 2. The 0.1 keeps it above zero. The timer runs before the
    // visibility check, so a flash also ends while the sign is hidden.
    hitAnimationTimer += engine::Time::deltaTime / (BattleData::timeScale + 0.1f);
    const engine::Vec3 p = target->transform().position();
    if (!SignShouldBeShown(p)) {
        SetPartsShown(false);
        return;
    }
    SetPartsShown(true);
    const float len = std::hypot(p.x, p.y);
    // A target almost at the centre gets a zero direction, as dividing by its length would give
    // unusable values.
    const engine::Vec3 d = len < 0.00001f ? engine::Vec3{} : engine::Vec3{p.x / len, p.y / len, 0};
    PlaceSignObject(d, p);
    RotateSignTowardsObject(d);
    SetColorAndOpacityOfSignBody(len);
    SetNumberColorAccordingToItemHealth();
}

void SignToItem::ShowHitAnimationOn(engine::GameObject* sign, engine::Color effectColor) {
    if (SignToItem* s = sign ? sign->GetComponent<SignToItem>() : nullptr) s->ShowHitAnimation(effectColor);
}
